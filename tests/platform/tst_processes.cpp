/*
 * Runs small shell scripts through QtProcesses::runAndWait and checks the outcome it reports:
 * finished with an exit code, crashed, failed to start, or stopped. FakePlatform writes the
 * scripts into the fake program folder, named .exe like filters. Further tests check that stop()
 * ends a program and the process it started, and that arguments pass through without a shell
 * reading them. They also check that the wait keeps the event loop running without busy use of the
 * processor.
 */
#include "EndlessProgram.h"
#include "TestSupport.h"
#include "platform/QtProcesses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

namespace {

// User plus system processor time of this process, in seconds. For example, 1 s 200000 µs of user
// time and 0 s 300000 µs of system time give 1.5.
double cpuSeconds()
{
    rusage usage {};
    // RUSAGE_SELF counts only this process and not the scripts it runs, so the figure measures the
    // wait alone.
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

class ProcessesTest : public QObject {
    Q_OBJECT
private slots:
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("script"); // empty: no program at all
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exit code 0") << QByteArray("#!/bin/sh\nexit 0\n") << int(ProcessOutcome::Status::Finished) << 0;
        QTest::newRow("exit code 3") << QByteArray("#!/bin/sh\nexit 3\n") << int(ProcessOutcome::Status::Finished) << 3;
        // kill -KILL ends the shell by a signal, leaving no exit code, so the expected outcome is
        // Crashed with 0.
        QTest::newRow("kills itself") << QByteArray("#!/bin/sh\nkill -KILL $$\n") << int(ProcessOutcome::Status::Crashed)
                                      << 0;
        // No file at the path, so the run cannot start.
        QTest::newRow("missing program") << QByteArray() << int(ProcessOutcome::Status::FailedToStart) << 0;
    }
    void outcomes()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, status);
        QFETCH(int, exitCode);
        FakePlatform fake;
        const QString program = script.isEmpty() ? fake.folder() + QStringLiteral("/filters/none.exe")
                                                 : fake.makeScript(QStringLiteral("filters/run.exe"), script);
        const ProcessOutcome outcome = QtProcesses().runAndWait(program, {});
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(outcome.exitCode, exitCode);
        // Error text is expected exactly when the status is not Finished, so exit code 3 alone
        // carries none.
        QCOMPARE(outcome.errorText.isEmpty(), outcome.status == ProcessOutcome::Status::Finished);
    }

    // stop() ends the program and what it started, also when they ignore the request to
    // end; the run answers Stopped. Without a program running it does nothing.
    void stopEndsTheProgramAndWhatItStarted_data()
    {
        QTest::addColumn<bool>("ignoringTerm");
        QTest::newRow("ending when asked") << false;
        QTest::newRow("ignoring the request to end") << true;
    }
    void stopEndsTheProgramAndWhatItStarted()
    {
        QFETCH(bool, ignoringTerm);
        FakePlatform fake;
        const QString program = makeEndlessFilter(fake, ignoringTerm);
        QtProcesses processes;
        // stop() with nothing running must do nothing and must not carry over to the run below.
        processes.stop();
        const EndlessFilterGuard guard(fake);
        // A zero-delay timer runs inside runAndWait's wait, so stop() arrives while the program
        // runs, once the script has written its pid file.
        QTimer::singleShot(0, [&] {
            QVERIFY(waitFor([&] { return writtenPid(fake, QStringLiteral("filter.pid")) > 0; }));
            processes.stop();
        });

        const ProcessOutcome outcome = processes.runAndWait(program, {});

        QVERIFY(!guard.fired);
        QCOMPARE(outcome.status, ProcessOutcome::Status::Stopped);
        // The child's pid is checked on its own: stop has to reach the process the script started,
        // not only the script.
        const qint64 child = writtenPid(fake, QStringLiteral("child.pid"));
        QVERIFY(child > 0);
        QVERIFY(waitFor([&] { return !processRuns(child); }, 5000));
        // Nothing of the stop is left for the next program.
        processes.stop();
        const QString quick = fake.makeScript(QStringLiteral("filters/quick.exe"), "#!/bin/sh\nsleep 0.2\n");
        // A stop request left over would make this run answer Stopped instead of Finished.
        QCOMPARE(processes.runAndWait(quick, {}).status, ProcessOutcome::Status::Finished);
    }

    void fileThatIsNotAProgramFailsToStart()
    {
        FakePlatform fake;
        const QString path = fake.makeFile(QStringLiteral("filters/plain.exe"), "exit 0\n");
        // A file made without makeScript and with no #! line must not be run, so the outcome is
        // FailedToStart.
        QCOMPARE(QtProcesses().runAndWait(path, {}).status, ProcessOutcome::Status::FailedToStart);
    }

    void argumentsArriveUnchanged()
    {
        FakePlatform fake;
        // The script writes each argument after the first, each ending in a NUL byte, into the
        // file named by the first. Any change to any argument, even the empty one, therefore
        // shows.
        const QString program = fake.makeScript(QStringLiteral("filters/args.exe"),
                                                "#!/bin/sh\nout=\"$1\"\nshift\nprintf '%s\\0' \"$@\" > \"$out\"\n");
        const QString out = fake.folder() + QStringLiteral("/args out.txt");
        const QStringList arguments {
            QStringLiteral("/a path/with spaces/filter.bmp"),
            QStringLiteral("$HOME; rm -rf nothing | cat `id` $(id) && \"quoted\" 'single' * ? > x < y"),
            QString(),
            QStringLiteral("ünïcødé"),
        };
        const ProcessOutcome outcome = QtProcesses().runAndWait(program, QStringList {out} + arguments);
        QCOMPARE(outcome.status, ProcessOutcome::Status::Finished);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected;
        for (const QString& argument : arguments)
            expected += argument.toUtf8() + '\0';
        QCOMPARE(file.readAll(), expected);
        QVERIFY(!QFile::exists(fake.folder() + QStringLiteral("/x")));
    }

    // The program ends only once a timer of ours has run during the wait and left a file
    // for it to see; a wait that blocked the event loop would keep it waiting until it
    // gives up with exit code 3.
    void eventsRunWhileWaitingWithoutSpinning()
    {
        FakePlatform fake;
        const QString program = fake.makeScript(QStringLiteral("filters/waits.exe"),
                                                "#!/bin/sh\n"
                                                "i=0\n"
                                                "while [ ! -e \"$1\" ]; do\n"
                                                "  i=$((i + 1)); [ $i -gt 600 ] && exit 3\n"
                                                "  sleep 0.05\n"
                                                "done\n"
                                                "sleep 0.3\n");
        const QString signal = fake.folder() + QStringLiteral("/go");
        // The go file is created by a 50 ms timer, which can only fire if runAndWait lets the
        // event loop run.
        QTimer::singleShot(50, this, [&signal] {
            QFile file(signal);
            QVERIFY(file.open(QIODevice::WriteOnly));
        });
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = cpuSeconds();
        const ProcessOutcome outcome = QtProcesses().runAndWait(program, {signal});
        const double cpu = cpuSeconds() - cpuBefore;
        const double elapsed = wall.elapsed() / 1000.0;
        QCOMPARE(outcome.status, ProcessOutcome::Status::Finished);
        QCOMPARE(outcome.exitCode, 0);
        // A loop that polls without sleeping would use the whole wait.
        QVERIFY2(cpu < elapsed / 2, qPrintable(QStringLiteral("%1 s of processor in %2 s").arg(cpu).arg(elapsed)));
    }
};

QTEST_GUILESS_MAIN(ProcessesTest)
#include "tst_processes.moc"
