#include "FakePlatform.h"
#include "FilterFixture.h"

#include "document/frmPaint.h"
#include "raster/Picture.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/FilterCommand.h"
#include "shell/Filters.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A filter that keeps what it was given and its argument beside the program folder's
// "result.bmp", which it then copies over its argument.
const QByteArray ReplacingFilter = "#!/bin/sh\n"
                                   "here=\"$(dirname \"$0\")/..\"\n"
                                   "cp \"$1\" \"$here/given.bmp\"\n"
                                   "cp \"$here/result.bmp\" \"$1\"\n";

// A picture unlike any coded image of the same size.
QImage resultPicture(QSize size)
{
    QImage image = codedImage(size.width(), size.height()).image();
    image.invertPixels();
    return image;
}

// `patch` laid over `image` at `at`, clipped to `image`.
QImage stamped(QImage image, const QImage& patch, QPoint at)
{
    for (int y = 0; y < patch.height(); ++y)
        for (int x = 0; x < patch.width(); ++x)
            if (image.rect().contains(at + QPoint(x, y)))
                image.setPixel(at + QPoint(x, y), patch.pixel(x, y));
    return image;
}

class KeyRecorder : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

} // namespace

Q_DECLARE_METATYPE(PromptAnswer)
Q_DECLARE_METATYPE(QList<FakePrompts::Kind>)

class FilterCommandTest : public QObject {
    Q_OBJECT
private slots:
    // The filter gets the edit target as a 24-bit bitmap in a file of its own; what it
    // writes there replaces the target at its top left, the target keeping its size.
    // The change is undoable, marks the document changed, and the file's folder is gone.
    void theResultReplacesTheEditTarget_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QRect>("selection"); // null: none shown
        QTest::addColumn<QSize>("resultSize");
        QTest::newRow("whole image") << "invert.exe" << QRect() << QSize(8, 6);
        QTest::newRow("a name with blanks") << "soft blur.exe" << QRect() << QSize(8, 6);
        QTest::newRow("floating selection only") << "invert.exe" << QRect(2, 1, 4, 3) << QSize(4, 3);
        QTest::newRow("smaller result lies on white") << "invert.exe" << QRect() << QSize(3, 2);
        QTest::newRow("larger result is cut") << "invert.exe" << QRect(1, 1, 3, 3) << QSize(10, 9);
    }
    void theResultReplacesTheEditTarget()
    {
        QFETCH(QString, program);
        QFETCH(QRect, selection);
        QFETCH(QSize, resultSize);
        FilterShell s;
        s.fake().makeScript(QStringLiteral("filters/") + program, ReplacingFilter);
        const QImage result = resultPicture(resultSize);
        QVERIFY(saveBitmap(result, s.fake().folder() + QStringLiteral("/result.bmp")).isEmpty());
        if (!selection.isNull())
            s.floatSelection(selection);
        Document& doc = s.doc();
        const QImage image = doc.Buffer.image().copy();
        const QImage target = doc.EditTarget().image().copy();

        ApplyFilter(s.main(), program);

        QCOMPARE(s.fake().prompts.calls.size(), 0);
        QCOMPARE(s.fake().processes.calls.size(), 1);
        const FakeProcesses::Call call = s.fake().processes.calls.first();
        QCOMPARE(QFileInfo(call.program).fileName(), program);
        QCOMPARE(call.arguments.size(), 1);
        QCOMPARE(QFileInfo(call.arguments[0]).fileName(), QStringLiteral("filter.bmp"));
        QVERIFY(!QFileInfo::exists(QFileInfo(call.arguments[0]).path()));
        QFile given(s.fake().folder() + QStringLiteral("/given.bmp"));
        QVERIFY(given.open(QIODevice::ReadOnly));
        QCOMPARE(given.readAll(), bitmapBytes(target));

        QImage expected(target.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        expected = stamped(expected, result, QPoint(0, 0));
        QCOMPARE(doc.EditTarget().image(), expected);
        QCOMPARE(doc.Buffer.image(), selection.isNull() ? expected : stamped(image, expected, selection.topLeft()));
        QVERIFY(doc.Dirty);

        s.main().edit().Undo();
        QCOMPARE(doc.EditTarget().image(), target);
    }

    // A filter that fails in any way leaves the picture, the undo snapshot and the
    // changed flag as they were, tells the user (unless it merely wrote nothing) and
    // leaves no file behind.
    void aFailedFilterLeavesThePictureAlone_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("script"); // empty: no such program
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("told");
        QTest::newRow("writes nothing, exits with an error code") << "idle.exe" << QByteArray("#!/bin/sh\nexit 3\n")
                                                                  << true << false;
        QTest::newRow("writes garbage") << "garbage.exe" << QByteArray("#!/bin/sh\nprintf 'no picture' > \"$1\"\n")
                                        << true << true;
        QTest::newRow("empties the file") << "empty.exe" << QByteArray("#!/bin/sh\n: > \"$1\"\n") << true << true;
        // Pictures are read as they are decoded, never the whole file first.
        QTest::newRow("leaves 20 GB of zeros") << "zeros.exe" << QByteArray("#!/bin/sh\n: > \"$1\"\ntruncate -s 20G \"$1\"\n")
                                               << true << true;
        QTest::newRow("leaves the picture it was given, then 20 GB of zeros")
            << "longer.exe" << QByteArray("#!/bin/sh\ntruncate -s 20G \"$1\"\n") << true << false;
        QTest::newRow("crashes") << "crash.exe" << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << true << true;
        QTest::newRow("crashes after writing a result")
            << "late.exe" << ReplacingFilter + "kill -SEGV $$\n" << true << true;
        QTest::newRow("cannot run") << "plain.exe" << QByteArray("#!/bin/sh\n") << false << true;
        QTest::newRow("missing") << "gone.exe" << QByteArray() << true << true;
        QTest::newRow("the Default item, no program") << "" << QByteArray() << true << true;
    }
    void aFailedFilterLeavesThePictureAlone()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, script);
        QFETCH(bool, executable);
        QFETCH(bool, told);
        FilterShell s;
        s.fake().makeFolder(QStringLiteral("filters"));
        QVERIFY(saveBitmap(resultPicture(QSize(8, 6)), s.fake().folder() + QStringLiteral("/result.bmp")).isEmpty());
        if (!script.isEmpty() && executable)
            s.fake().makeScript(QStringLiteral("filters/") + program, script);
        else if (!script.isEmpty())
            s.fake().makeFile(QStringLiteral("filters/") + program, script);
        Document& doc = s.doc();
        const QImage image = doc.Buffer.image().copy();
        QVERIFY(!doc.hasUndoSnapshot());

        ApplyFilter(s.main(), program);

        QCOMPARE(doc.Buffer.image(), image);
        QVERIFY(!doc.Dirty);
        QVERIFY(!doc.hasUndoSnapshot());
        QVERIFY(!s.main().isBlocked());
        QCOMPARE(s.fake().prompts.calls.size(), told ? 1 : 0);
        if (told)
            QCOMPARE(s.fake().prompts.calls[0].kind, FakePrompts::Kind::Error);
        QCOMPARE(s.fake().processes.calls.size(), script.isEmpty() ? 0 : 1);
        for (const FakeProcesses::Call& call : s.fake().processes.calls)
            QVERIFY(!QFileInfo::exists(QFileInfo(call.arguments[0]).path()));
    }

    // While the filter runs the main window drops user input and shows a busy pointer and,
    // after a moment, the filter's name in a window of its own; closing the main window
    // asks whether to stop the filter, and No lets it run on. Its exit code does not matter.
    void theMainWindowIsBlockedWhileTheFilterRuns()
    {
        FilterShell s;
        s.fake().makeScript(QStringLiteral("filters/wait.exe"), "#!/bin/sh\n");
        auto* recorder = new KeyRecorder(&s.main());
        const QImage result = resultPicture(QSize(8, 6));
        bool ran = false;
        s.fake().processes.runner = [&](const QString&, const QStringList& arguments) {
            ran = true;
            [&] {
                QVERIFY(s.main().isBlocked());
                QVERIFY(QApplication::overrideCursor());
                QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
                s.fake().prompts.answers << PromptAnswer::No;
                QVERIFY(!s.main().close());
                QCOMPARE(s.fake().prompts.calls.size(), 1);
                QCOMPARE(s.fake().prompts.calls[0].kind, FakePrompts::Kind::YesNoWarning);
                QVERIFY2(s.fake().prompts.calls[0].text.contains(QStringLiteral("\"Wait\"")),
                         qPrintable(s.fake().prompts.calls[0].text));
                QTest::keyClick(recorder, Qt::Key_A);
                QCOMPARE(recorder->presses, 0);
                QTRY_VERIFY(s.progress() && s.progress()->isVisible());
                QVERIFY(s.progress()->lblRunning->text().contains(QStringLiteral("\"Wait\"")));
                QVERIFY(saveBitmap(result, arguments.value(0)).isEmpty());
            }();
            ProcessOutcome outcome;
            outcome.status = ProcessOutcome::Status::Finished;
            outcome.exitCode = 7;
            return outcome;
        };

        ApplyFilter(s.main(), QStringLiteral("wait.exe"));
        QCoreApplication::processEvents();

        QVERIFY(ran);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(s.fake().processes.stops, 0);
        QVERIFY(!s.main().isBlocked());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!s.progress());
        QTest::keyClick(recorder, Qt::Key_A);
        QCOMPARE(recorder->presses, 1);
        QCOMPARE(s.doc().Buffer.image(), result);
        QCOMPARE(s.fake().prompts.calls.size(), 1);
        QVERIFY(s.main().isVisible());
        QCOMPARE(s.shell.programEnds, 0);
    }

    // Escape, the Stop button and the progress window's close box stop a filter that never
    // ends: its program and the child it started end, also when they ignore the request to
    // end. The picture, the undo snapshot and the changed flag stay as they were, the
    // temporary folder goes, the user is told and the main window takes input again.
    void stoppingAFilter_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("ignoringTerm");
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("the Stop button") << "stop" << false;
        QTest::newRow("the progress window's close box") << "close" << false;
        QTest::newRow("Stop, the filter ignoring the request to end") << "stop" << true;
    }
    void stoppingAFilter()
    {
        QFETCH(QString, way);
        QFETCH(bool, ignoringTerm);
        FilterShell s;
        makeEndlessFilter(s.fake(), ignoringTerm);
        auto* recorder = new KeyRecorder(&s.main());
        Document& doc = s.doc();
        const QImage image = doc.Buffer.image().copy();
        const EndlessFilterGuard guard(s.fake());
        QTimer::singleShot(0, &s.main(), [&] {
            QVERIFY(waitFor([&] {
                return writtenPid(s.fake(), QStringLiteral("filter.pid")) > 0 && s.progress() && s.progress()->isVisible();
            }));
            if (way == QLatin1String("escape"))
                QTest::keyClick(&s.main(), Qt::Key_Escape);
            else if (way == QLatin1String("stop"))
                QTest::mouseClick(s.progress()->cmdStop, Qt::LeftButton);
            else
                s.progress()->close();
        });

        ApplyFilter(s.main(), QStringLiteral("hang.exe"));

        QVERIFY(!guard.fired);
        QCOMPARE(s.fake().processes.stops, 1);
        const qint64 filter = writtenPid(s.fake(), QStringLiteral("filter.pid"));
        const qint64 child = writtenPid(s.fake(), QStringLiteral("child.pid"));
        QVERIFY(filter > 0 && child > 0);
        QVERIFY(waitFor([&] { return !processRuns(filter) && !processRuns(child); }, 5000));
        QCOMPARE(doc.Buffer.image(), image);
        QVERIFY(!doc.Dirty);
        QVERIFY(!doc.hasUndoSnapshot());
        QVERIFY(!QFileInfo::exists(QFileInfo(s.fake().processes.calls.value(0).arguments.value(0)).path()));
        QCOMPARE(s.fake().prompts.calls.size(), 1);
        QCOMPARE(s.fake().prompts.calls[0].kind, FakePrompts::Kind::OkWarning);
        QVERIFY2(s.fake().prompts.calls[0].text.contains(QStringLiteral("\"Hang\" was stopped")),
                 qPrintable(s.fake().prompts.calls[0].text));
        QVERIFY(!s.main().isBlocked());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!s.progress());
        QTest::keyClick(recorder, Qt::Key_A);
        QCOMPARE(recorder->presses, 1);
    }

    // Closing the main window while a filter runs asks whether to stop it. Yes stops it
    // and the close goes on, where a changed picture still asks to be saved; No or Escape
    // let the filter run on until it is stopped. Nothing is lost either way.
    void closingWhileAFilterRuns_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<FakePrompts::Kind>>("told"); // after the question
        QTest::addColumn<int>("programEnds");
        using Kind = FakePrompts::Kind;
        QTest::newRow("Yes: the program ends") << PromptAnswer::Yes << false << QList<Kind>() << 1;
        QTest::newRow("Yes, changed picture: asked to save, Cancel keeps it")
            << PromptAnswer::Yes << true << QList<Kind> {Kind::YesNoWarning} << 0;
        QTest::newRow("No: the filter runs on") << PromptAnswer::No << false << QList<Kind> {Kind::OkWarning} << 0;
        QTest::newRow("Escape: the filter runs on") << PromptAnswer::Cancelled << true << QList<Kind> {Kind::OkWarning}
                                                    << 0;
    }
    void closingWhileAFilterRuns()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, changed);
        QFETCH(QList<FakePrompts::Kind>, told);
        QFETCH(int, programEnds);
        FilterShell s;
        makeEndlessFilter(s.fake(), false);
        Document& doc = s.doc();
        if (changed) {
            doc.Buffer.SetPixelV(0, 0, 0x00FF00);
            doc.Dirty = true;
        }
        const QImage image = doc.Buffer.image().copy();
        s.fake().prompts.answers << answer << PromptAnswer::Cancelled; // the second for a save prompt
        const EndlessFilterGuard guard(s.fake());
        QTimer::singleShot(0, &s.main(), [&] {
            QVERIFY(waitFor([&] { return writtenPid(s.fake(), QStringLiteral("filter.pid")) > 0; }));
            QVERIFY(!s.main().close());
            QVERIFY(s.main().isVisible());
            if (answer == PromptAnswer::Yes)
                return;
            QTest::qWait(50);
            QVERIFY(processRuns(writtenPid(s.fake(), QStringLiteral("filter.pid"))));
            QCOMPARE(s.fake().processes.stops, 0);
            QTest::keyClick(&s.main(), Qt::Key_Escape);
        });

        ApplyFilter(s.main(), QStringLiteral("hang.exe"));
        QCoreApplication::processEvents(); // the close the user asked for

        QVERIFY(!guard.fired);
        QCOMPARE(s.fake().processes.stops, 1);
        QVERIFY(waitFor([&] { return !processRuns(writtenPid(s.fake(), QStringLiteral("filter.pid"))); }, 5000));
        QList<FakePrompts::Kind> kinds;
        for (const FakePrompts::Call& call : s.fake().prompts.calls)
            kinds << call.kind;
        QCOMPARE(kinds, QList<FakePrompts::Kind> {FakePrompts::Kind::YesNoWarning} + told);
        QVERIFY(s.fake().prompts.calls[0].text.contains(QStringLiteral("\"Hang\" is still running")));
        QCOMPARE(s.shell.programEnds, programEnds);
        QCOMPARE(s.main().isVisible(), programEnds == 0);
        QCOMPARE(doc.Buffer.image(), image);
        QCOMPARE(doc.Dirty, changed);
        QVERIFY(!s.main().isBlocked());
    }

    // The Filters menu enables its filter items only while a document is open; an item
    // runs its own program, and with no document nothing runs.
    void filterItemsFollowTheOpenDocument()
    {
        FilterShell s;
        s.fake().makeScript(QStringLiteral("filters/blur.exe"), "#!/bin/sh\n");
        s.fake().makeScript(QStringLiteral("filters/x.exe"), "#!/bin/sh\n");
        LoadFilters(s.fake().programFolder, s.main().menus());
        MainMenus& menus = s.main().menus();
        QCOMPARE(menus.Filter.size(), 2);
        s.fake().processes.runner = [](const QString&, const QStringList&) {
            ProcessOutcome outcome;
            outcome.status = ProcessOutcome::Status::Finished;
            return outcome;
        };

        emit menus.Filters->aboutToShow();
        QVERIFY(menus.Filter[0]->isEnabled() && menus.Filter[1]->isEnabled());
        menus.Filter[1]->trigger();
        QCOMPARE(s.fake().processes.calls.size(), 1);
        QCOMPARE(QFileInfo(s.fake().processes.calls[0].program).fileName(), QStringLiteral("x.exe"));
        menus.FilterPlaceholders[0]->setEnabled(true);
        menus.FilterPlaceholders[0]->trigger();
        QCOMPARE(s.fake().processes.calls.size(), 1);
        menus.FilterPlaceholders[0]->setEnabled(false);

        s.main().documentArea().closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emit menus.Filters->aboutToShow();
        QVERIFY(!menus.Filter[0]->isEnabled() && !menus.Filter[1]->isEnabled());
        for (QAction* placeholder : menus.FilterPlaceholders)
            QVERIFY(!placeholder->isEnabled());
        ApplyFilter(s.main(), QStringLiteral("blur.exe"));
        QCOMPARE(s.fake().processes.calls.size(), 1);
        QCOMPARE(s.fake().prompts.calls.size(), 0);
    }
};

QTEST_MAIN(FilterCommandTest)
#include "tst_filtercommand.moc"
