#include "raster/JpegEarlyEndWatch.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// The message handler is one for the whole process: the watches share the handler they
// put in place, installed by the first watch and taken away by the last.
std::mutex installing;
int watches = 0;
std::atomic<QtMessageHandler> handlerBefore {nullptr};
thread_local bool* watchOfThisThread = nullptr;

// The reader's texts for compressed data that end before the picture does: at a marker,
// and at the end of the file.
bool saysDataEndedEarly(const QMessageLogContext& context, const QString& message)
{
    return context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0
        && (message == QLatin1String("Corrupt JPEG data: premature end of data segment")
            || message == QLatin1String("Premature end of JPEG file"));
}

void noteEarlyEnd(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (watchOfThisThread && type == QtWarningMsg && saysDataEndedEarly(context, message))
        *watchOfThisThread = true;
    if (const QtMessageHandler before = handlerBefore.load())
        before(type, context, message);
}

} // namespace

JpegEarlyEndWatch::JpegEarlyEndWatch() : outerWatch_(watchOfThisThread)
{
    watchOfThisThread = &dataEndedEarly_;
    const std::lock_guard lock(installing);
    if (watches++ == 0)
        handlerBefore = qInstallMessageHandler(noteEarlyEnd);
}

JpegEarlyEndWatch::~JpegEarlyEndWatch()
{
    watchOfThisThread = outerWatch_;
    const std::lock_guard lock(installing);
    if (--watches == 0)
        qInstallMessageHandler(handlerBefore.load());
}
