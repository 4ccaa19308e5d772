#include "raster/JpegReaderWatch.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

constexpr char ReaderCategory[] = "qt.gui.imageio.jpeg";

// The message handler and the category filter are each one for the whole process: the
// watches share the ones they put in place, installed by the first watch and taken away by
// the last. Qt calls the filter with its registry locked, so it reads only atomics here and
// never waits for `installing`.
std::mutex installing;
int watches = 0;
std::atomic<QtMessageHandler> handlerBefore {nullptr};
std::atomic<QLoggingCategory::CategoryFilter> filterBefore {nullptr};
// Whether the user's rules let the reader's warnings through; they do unless the filter
// found otherwise.
std::atomic<bool> readerWarningsShown {true};
thread_local JpegReaderWatch::Heard* watchOfThisThread = nullptr;

bool isReaderCategory(const char* category)
{
    return category && std::strcmp(category, ReaderCategory) == 0;
}

// Applies the user's rules (the filter that was in place), notes what they say of the
// reader's warnings, and lets those through, so the handler hears them whatever the rules.
void letTheReaderSpeak(QLoggingCategory* category)
{
    const QLoggingCategory::CategoryFilter before = filterBefore.load();
    if (!before)
        return; // being put in place: the categories stay as the filter before left them
    before(category);
    if (isReaderCategory(category->categoryName())) {
        readerWarningsShown = category->isWarningEnabled();
        category->setEnabled(QtWarningMsg, true);
    }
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
    if (type == QtWarningMsg && isReaderCategory(context.category)) {
        if (watchOfThisThread) {
            if (saysDataEndedEarly(message))
                watchOfThisThread->dataEndedEarly = true;
            if (saysMemoryRanOut(message))
                watchOfThisThread->memoryRanOut = true;
        }
        if (!readerWarningsShown)
            return;
    }
    if (const QtMessageHandler before = handlerBefore.load())
        before(type, context, message);
}

} // namespace

JpegReaderWatch::JpegReaderWatch() : outerWatch_(watchOfThisThread)
{
    watchOfThisThread = &heard_;
    const std::lock_guard lock(installing);
    if (watches++ > 0)
        return;
    // The handler first, so that no warning the filter lets through reaches the user's
    // handler unasked. The filter is put in place twice: the first time only to learn the
    // one before it, the second to apply it with the reader's warnings let through.
    handlerBefore = qInstallMessageHandler(noteWhatTheReaderSays);
    filterBefore = QLoggingCategory::installFilter(letTheReaderSpeak);
    QLoggingCategory::installFilter(letTheReaderSpeak);
}

JpegReaderWatch::~JpegReaderWatch()
{
    watchOfThisThread = outerWatch_;
    const std::lock_guard lock(installing);
    if (--watches > 0)
        return;
    // The filter before goes back first and applies the user's rules to every category anew;
    // then the handler, which till then keeps back what the rules silence.
    QLoggingCategory::installFilter(filterBefore.load());
    filterBefore = nullptr;
    qInstallMessageHandler(handlerBefore.load());
    readerWarningsShown = true;
}
