#include "raster/JpegReaderWatch.h"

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
thread_local JpegReaderWatch::Heard* watchOfThisThread = nullptr;

bool fromJpegReader(const QMessageLogContext& context)
{
    return context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0;
}

// The decoder's texts for compressed data that end before the picture does: at a marker, at
// the end of the file, and at the end marker where a restart marker is due.
bool saysDataEndedEarly(const QString& message)
{
    return message == QLatin1String("Corrupt JPEG data: premature end of data segment")
        || message == QLatin1String("Premature end of JPEG file")
        || message.startsWith(QLatin1String("Corrupt JPEG data: found marker 0xd9 instead of RST"));
}

bool saysMemoryRanOut(const QString& message)
{
    return message.startsWith(QLatin1String("Insufficient memory"));
}

void noteWhatTheReaderSays(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (watchOfThisThread && type == QtWarningMsg && fromJpegReader(context)) {
        if (saysDataEndedEarly(message))
            watchOfThisThread->dataEndedEarly = true;
        if (saysMemoryRanOut(message))
            watchOfThisThread->memoryRanOut = true;
    }
    if (const QtMessageHandler before = handlerBefore.load())
        before(type, context, message);
}

} // namespace

JpegReaderWatch::JpegReaderWatch() : outerWatch_(watchOfThisThread)
{
    watchOfThisThread = &heard_;
    const std::lock_guard lock(installing);
    if (watches++ == 0)
        handlerBefore = qInstallMessageHandler(noteWhatTheReaderSays);
}

JpegReaderWatch::~JpegReaderWatch()
{
    watchOfThisThread = outerWatch_;
    const std::lock_guard lock(installing);
    if (--watches == 0)
        qInstallMessageHandler(handlerBefore.load());
}
