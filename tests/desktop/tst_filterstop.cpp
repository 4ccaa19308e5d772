#include "../shell/FilterFixture.h"

#include "DesktopInput.h"
#include "ModalDriver.h"
#include "platform/QtPrompts.h"
#include "shell/FilterCommand.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

void clickAt(const QWidget& widget, QPoint at)
{
    DesktopInput::moveTo(widget.mapToGlobal(at));
    DesktopInput::pressLeft();
    DesktopInput::releaseLeft();
}

// Has the window manager activate the main window, which takes no input while a filter runs,
// and waits until it is the active window.
bool activateMain(FilterShell& s)
{
    DesktopInput::activate(s.main());
    return waitFor([&] { return QApplication::activeWindow() == &s.main(); }, 5000);
}

bool progressIsUp(FilterShell& s)
{
    return s.progress() && s.progress()->isVisible() && QApplication::activeWindow() == s.progress();
}

} // namespace

// A filter that never ends, stopped with the user's own keys and mouse on a desktop with a
// window manager, where focus and the window manager's close decide where input goes.
class FilterStopTest : public QObject {
    Q_OBJECT
private slots:
    // Escape wherever the focus is in the program, the Stop button and closing the progress
    // window stop the filter and what it started; the picture stays and the user is told.
    void stoppingAFilter_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape in the progress window") << "escape";
        QTest::newRow("Escape in the main window") << "activate main, escape";
        QTest::newRow("a click on Stop") << "stop";
        QTest::newRow("Alt+F4 on the progress window") << "alt+F4";
    }
    void stoppingAFilter()
    {
        QFETCH(QString, way);
        FilterShell s;
        makeEndlessFilter(s.fake(), false);
        QVERIFY(QTest::qWaitForWindowActive(&s.main()));
        const QImage image = s.doc().Buffer.image().copy();
        const EndlessFilterGuard guard(s.fake());
        QTimer::singleShot(0, &s.main(), [&] {
            QVERIFY(waitFor([&] { return writtenPid(s.fake(), QStringLiteral("filter.pid")) > 0 && progressIsUp(s); }));
            if (way == QLatin1String("escape")) {
                DesktopInput::keys(QStringLiteral("Escape"));
            } else if (way == QLatin1String("activate main, escape")) {
                QVERIFY(activateMain(s));
                DesktopInput::keys(QStringLiteral("Escape"));
            } else if (way == QLatin1String("stop")) {
                clickAt(*s.progress()->cmdStop, s.progress()->cmdStop->rect().center());
            } else {
                DesktopInput::keys(QStringLiteral("alt+F4"));
            }
        });

        ApplyFilter(s.main(), QStringLiteral("hang.exe"));

        QVERIFY(!guard.fired);
        QCOMPARE(s.fake().processes.stops, 1);
        const qint64 child = writtenPid(s.fake(), QStringLiteral("child.pid"));
        QVERIFY(waitFor([&] { return !processRuns(child); }, 5000));
        QCOMPARE(s.doc().Buffer.image(), image);
        QVERIFY(!s.doc().Dirty);
        QCOMPARE(s.fake().prompts.calls.size(), 1);
        QVERIFY(s.fake().prompts.calls[0].text.contains(QStringLiteral("was stopped")));
        QVERIFY(!s.progress());
        QVERIFY(!s.main().isBlocked());
        QCOMPARE(s.shell.programEnds, 0);
    }

    // Alt+F4 on the main window while a filter runs puts a question in a real message box,
    // which takes the user's keys though the main window takes none: Return (Yes) stops the
    // filter and the program ends; Escape keeps both, and the filter runs on until stopped.
    void closingTheMainWindow_data()
    {
        QTest::addColumn<QString>("answerKey");
        QTest::addColumn<int>("programEnds");
        QTest::newRow("Yes") << "Return" << 1;
        QTest::newRow("Escape") << "Escape" << 0;
    }
    void closingTheMainWindow()
    {
        QFETCH(QString, answerKey);
        QFETCH(int, programEnds);
        FilterShell s;
        QtPrompts realPrompts;
        s.fake().prompts.real = &realPrompts;
        makeEndlessFilter(s.fake(), false);
        QVERIFY(QTest::qWaitForWindowActive(&s.main()));
        const EndlessFilterGuard guard(s.fake());
        QTimer::singleShot(0, &s.main(), [&] {
            QVERIFY(waitFor([&] { return writtenPid(s.fake(), QStringLiteral("filter.pid")) > 0 && progressIsUp(s); }));
            QVERIFY(activateMain(s));
            // The question waits for its answer in a loop of its own.
            whenModalOpens([&](QWidget* question) {
                QVERIFY(waitFor([question] { return QApplication::activeWindow() == question; }, 5000));
                DesktopInput::keys(answerKey);
                if (!waitFor([question] { return !question->isVisible(); }, 5000)) {
                    question->close(); // so the test goes on to fail rather than wait
                    QFAIL("the question did not take the key");
                }
            });
            DesktopInput::keys(QStringLiteral("alt+F4"));
            QVERIFY(waitFor([&] { return !s.fake().prompts.calls.isEmpty() && !QApplication::activeModalWidget(); }));
            if (programEnds)
                return;
            QVERIFY(waitFor([] { return QApplication::activeWindow() != nullptr; }));
            QTest::qWait(100);
            QVERIFY(processRuns(writtenPid(s.fake(), QStringLiteral("filter.pid"))));
            DesktopInput::keys(QStringLiteral("Escape"));
        });

        ApplyFilter(s.main(), QStringLiteral("hang.exe"));

        QVERIFY(!guard.fired);
        QCOMPARE(s.fake().processes.stops, 1);
        QVERIFY(waitFor([&] { return s.shell.programEnds == programEnds; }, 5000));
        QCOMPARE(s.fake().prompts.calls.size(), programEnds ? 1 : 2); // then "was stopped"
        QVERIFY(s.fake().prompts.calls[0].text.contains(QStringLiteral("still running")));
        QCOMPARE(s.main().isVisible(), programEnds == 0);
    }
};

QTEST_MAIN(FilterStopTest)
#include "tst_filterstop.moc"
