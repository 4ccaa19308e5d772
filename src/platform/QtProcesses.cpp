#include "platform/QtProcesses.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

constexpr int StopGraceMs = 1000; // how long a stopped program may take to end by itself

void signalGroup(qint64 group, int signal)
{
    if (group > 0)
        ::kill(-pid_t(group), signal);
}

} // namespace

ProcessOutcome QtProcesses::runAndWait(const QString& program, const QStringList& arguments)
{
    ProcessOutcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // In the child, before the program runs: a process group of its own.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });

    process.start();
    // Returns as soon as the program runs or has failed to start: no waiting on the program itself.
    if (!process.waitForStarted(-1)) {
        outcome.status = ProcessOutcome::Status::FailedToStart;
        outcome.errorText = process.errorString();
        return outcome;
    }
    process.closeWriteChannel();

    running_ = &process;
    const qint64 group = process.processId(); // kept: the id is gone once the program has ended
    stopping_ = false;
    // The windows keep being painted meanwhile; the loop sleeps until an event comes.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    const bool stopped = stopping_;
    if (stopped)
        signalGroup(group, SIGKILL); // whatever the program started and left behind
    running_ = nullptr;
    stopping_ = false;

    if (stopped) {
        outcome.status = ProcessOutcome::Status::Stopped;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        outcome.status = ProcessOutcome::Status::Crashed;
        outcome.errorText = process.errorString();
    } else {
        outcome.status = ProcessOutcome::Status::Finished;
        outcome.exitCode = process.exitCode();
    }
    return outcome;
}

void QtProcesses::stop()
{
    if (!running_ || running_->state() == QProcess::NotRunning || stopping_)
        return;
    stopping_ = true;
    QProcess* process = running_.data();
    const qint64 group = process->processId();
    signalGroup(group, SIGTERM);
    process->terminate(); // the program itself, should its group be missing
    // The timer goes with the process object, so it never fires for a later program.
    QTimer::singleShot(StopGraceMs, process, [process, group] {
        signalGroup(group, SIGKILL);
        process->kill();
    });
}
