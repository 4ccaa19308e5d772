#include "platform/QtProcesses.h"

#include <QEventLoop>
#include <QProcess>

ProcessOutcome QtProcesses::runAndWait(const QString& program, const QStringList& arguments)
{
    ProcessOutcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);

    process.start();
    // Returns as soon as the program runs or has failed to start: no waiting on the program itself.
    if (!process.waitForStarted(-1)) {
        outcome.status = ProcessOutcome::Status::FailedToStart;
        outcome.errorText = process.errorString();
        return outcome;
    }
    process.closeWriteChannel();

    // The windows keep being painted meanwhile; the loop sleeps until an event comes.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    if (process.exitStatus() == QProcess::CrashExit) {
        outcome.status = ProcessOutcome::Status::Crashed;
        outcome.errorText = process.errorString();
    } else {
        outcome.status = ProcessOutcome::Status::Finished;
        outcome.exitCode = process.exitCode();
    }
    return outcome;
}
