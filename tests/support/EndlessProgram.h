#pragma once

// A filter program that never ends by itself, and how a test watches its processes.

#include "FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <csignal>

// The filter "hang.exe": starts a child and waits for it, which runs as long as this test
// program does (so nothing is left behind should the test program die); both processes
// write their ids into the program folder ("filter.pid", "child.pid"). With ignoringTerm
// both ignore the request to end (SIGTERM), so only a kill ends them. Answers the
// program's path.
inline QString makeEndlessFilter(FakePlatform& fake, bool ignoringTerm)
{
    QByteArray script = "#!/bin/sh\n"
                        "here=\"$(dirname \"$0\")/..\"\n";
    if (ignoringTerm)
        script += "trap '' TERM\n";
    script += "while kill -0 " + QByteArray::number(QCoreApplication::applicationPid()) +
              " 2>/dev/null; do sleep 1; done &\n"
              "echo $! > \"$here/child.pid.new\" && mv \"$here/child.pid.new\" \"$here/child.pid\"\n"
              "echo $$ > \"$here/filter.pid.new\" && mv \"$here/filter.pid.new\" \"$here/filter.pid\"\n"
              "wait\n";
    return fake.makeScript(QStringLiteral("filters/hang.exe"), script);
}

// A process id an endless filter wrote, 0 while there is none.
inline qint64 writtenPid(const FakePlatform& fake, const QString& name)
{
    QFile file(fake.folder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

// Whether the process runs (a zombie, dead but not yet reaped, does not).
inline bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.mid(afterName + 2, 1) != "Z";
}

// Runs `until` every 10 ms while events run, for at most `ms`; whether it came true.
template <typename Condition>
bool waitFor(Condition until, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!until()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Ends the endless filter's processes itself: after `ms`, when a test's way of stopping it
// failed, so the test fails instead of waiting for ever; and when the guard goes, so no
// process of a failed test is left behind (holding the test's output open).
class EndlessFilterGuard {
public:
    explicit EndlessFilterGuard(const FakePlatform& fake, int ms = 20000) : fake_(fake)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired = true;
            killLeftovers();
        });
        timer_.start(ms);
    }
    ~EndlessFilterGuard() { killLeftovers(); }
    EndlessFilterGuard(const EndlessFilterGuard&) = delete;
    EndlessFilterGuard& operator=(const EndlessFilterGuard&) = delete;

    bool fired = false;

private:
    void killLeftovers() const
    {
        for (const char* name : {"filter.pid", "child.pid"}) {
            const qint64 pid = writtenPid(fake_, QLatin1String(name));
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            // Only the filter's own processes, never another that took a freed id.
            if (processRuns(pid) && command.open(QIODevice::ReadOnly)) {
                const QByteArray line = command.readAll();
                if (line.contains("hang.exe"))
                    ::kill(pid_t(pid), SIGKILL);
            }
        }
    }

    const FakePlatform& fake_;
    QTimer timer_;
};
