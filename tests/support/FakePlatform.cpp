/*
 * Each fake platform service records its calls in a calls list and answers from queues the test
 * fills beforehand. Prompts can be handed to a real prompt object instead, and processes run for
 * real unless a runner is set. FakePlatform owns one of each service plus a temporary folder that
 * serves as the program folder. It hands out a Platform of pointers to them, and it makes folders,
 * files and executable scripts inside that folder.
 */
#include "FakePlatform.h"

#include "platform/QtProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PromptAnswer FakePrompts::answer(Kind kind, const QString& title, const QString& text)
{
    // The call is recorded and shown is notified before the answer is chosen, so a watcher sees
    // every prompt, even one answered by real. Queued answers are used first in, first out, and
    // with neither real nor a queued answer the program stops.
    calls.append({kind, title, text});
    if (shown)
        shown(calls.last());
    if (real)
        return kind == Kind::YesNoWarning ? real->askYesNoWarning(title, text) : real->askYesNoError(title, text);
    if (answers.isEmpty())
        qFatal("FakePrompts: no answer queued for \"%s\" / \"%s\"", qPrintable(title), qPrintable(text));
    return answers.takeFirst();
}

PromptAnswer FakePrompts::askYesNoWarning(const QString& title, const QString& text)
{
    return answer(Kind::YesNoWarning, title, text);
}

PromptAnswer FakePrompts::askYesNoError(const QString& title, const QString& text)
{
    return answer(Kind::YesNoError, title, text);
}

void FakePrompts::showOkWarning(const QString& title, const QString& text)
{
    // A message with only OK needs no answer, so it is only recorded and reported to shown.
    calls.append({Kind::OkWarning, title, text});
    if (shown)
        shown(calls.last());
}

void FakePrompts::showError(const QString& title, const QString& text)
{
    calls.append({Kind::Error, title, text});
    if (shown)
        shown(calls.last());
}

QString FakeFileDialogs::answer(const Call& call)
{
    // Each dialog takes the next queued path in order, whether it is an open or a save dialog. An
    // empty queue stops the program.
    calls.append(call);
    if (answers.isEmpty())
        qFatal("FakeFileDialogs: no path queued for the dialog \"%s\"", qPrintable(call.title));
    return answers.takeFirst();
}

QString FakeFileDialogs::openFile(const QString& title, const QList<FileFilter>& filters, const QString& folder)
{
    return answer({false, title, filters, folder});
}

QString FakeFileDialogs::saveFile(const QString& title, const QList<FileFilter>& filters, const QString& folder)
{
    return answer({true, title, filters, folder});
}

ProcessOutcome FakeProcesses::runAndWait(const QString& program, const QStringList& arguments)
{
    // Every run is recorded, including one that runner answers instead of the real processes.
    calls.append({program, arguments});
    if (runner)
        return runner(program, arguments);
    return real_.runAndWait(program, arguments);
}

void FakeProcesses::stop()
{
    // Stops are counted and still passed on to the real runner.
    ++stops;
    real_.stop();
}

FakePlatform::FakePlatform()
    : programFolder(folder_.path())
{
    // The temporary folder is made when folder_ is constructed. If it is invalid, the program
    // stops, because every path made below lies inside it.
    if (!folder_.isValid())
        qFatal("FakePlatform: cannot make a temporary program folder");
}

Platform FakePlatform::platform()
{
    // The Platform holds pointers into this object, so it is usable only while this FakePlatform
    // lives.
    Platform platform;
    platform.prompts = &prompts;
    platform.fileDialogs = &fileDialogs;
    platform.clipboard = &clipboard;
    platform.processes = &processes;
    platform.programFolder = &programFolder;
    platform.fonts = &fonts;
    platform.pointer = &pointer;
    platform.urlOpener = &urlOpener;
    return platform;
}

QString FakePlatform::folder() const
{
    return folder_.path();
}

QString FakePlatform::makeFolder(const QString& relativePath)
{
    const QString path = QDir(folder_.path()).filePath(relativePath);
    if (!QDir().mkpath(path))
        qFatal("FakePlatform: cannot make the folder %s", qPrintable(path));
    return path;
}

QString FakePlatform::makeFile(const QString& relativePath, const QByteArray& content)
{
    const QString path = QDir(folder_.path()).filePath(relativePath);
    // Parent folders are made first, so a nested path such as filters/hang.exe can be written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("FakePlatform: cannot write %s", qPrintable(path));
    return path;
}

QString FakePlatform::makeScript(const QString& relativePath, const QByteArray& script)
{
    const QString path = makeFile(relativePath, script);
    // The permissions are owner read, write and execute only, so the script can be started by its
    // path.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
