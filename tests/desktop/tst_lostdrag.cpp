#include "../shell/ShellFixture.h"
#include "DesktopInput.h"

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "options/ToolSelection.h"
#include "shell/FileCommands.h"
#include "shell/frmNew.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

namespace {

enum class Interruption { Dialog, OtherWindow };

} // namespace

Q_DECLARE_METATYPE(Interruption)

// A drag on the canvas whose button comes up where the canvas cannot see it, with real
// input through the X server and the window manager.
class LostDragTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ReadyShell> shell_;
    frmPaint* paint_ = nullptr;

    Document& doc() { return paint_->document(); }

    QPoint onScreen(QPoint canvas) const
    {
        return paint_->PaintArea->mapToGlobal(canvas + QPoint(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth));
    }

    // Moves the pointer to a canvas pixel; true once the canvas saw it get there.
    [[nodiscard]] bool moveOver(QPoint canvas)
    {
        DesktopInput::moveTo(onScreen(canvas));
        const QString shown = QStringLiteral("%1, %2").arg(canvas.x()).arg(canvas.y());
        return QTest::qWaitFor([&] { return shell_->main->lblCoords().text() == shown; });
    }

    // Presses at `from` and drags to `to` with the pen; true once the stroke reached it.
    [[nodiscard]] bool penDrag(QPoint from, QPoint to)
    {
        if (!moveOver(from))
            return false;
        DesktopInput::pressLeft();
        if (!QTest::qWaitFor([&] { return doc().MouseIsDown; }))
            return false;
        return moveOver(to) && doc().Buffer.GetPixel(to.x(), to.y()) == 0;
    }

    [[nodiscard]] bool mainWindowActive()
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == shell_->main.get(); });
    }

private slots:
    void init()
    {
        shell_ = std::make_unique<ReadyShell>();
        frmMain& main = shell_->window();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        paint_ = main.files().createDocument(QStringLiteral("Untitled"), Surface(300, 200, 0xFFFFFF), QString());
        QVERIFY(QTest::qWaitForWindowExposed(paint_));
        main.selection().SelectTool(ToolPen);
        shell_->state.SelectorSettings[4].Value = 1;
    }

    void cleanup()
    {
        // Never leave a button down for the next test.
        DesktopInput::releaseLeft();
        DesktopInput::release(Qt::RightButton);
        shell_.reset();
    }

    void strokeEndsWhereTheCanvasLostTheMouse_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("a dialog comes up") << Interruption::Dialog;
        QTest::newRow("another window is activated") << Interruption::OtherWindow;
    }

    // The stroke ends where the canvas last saw it, as its release would leave it. Moves
    // without the button draw nothing, letters choose tools again, and the next press's undo
    // snapshot holds the stroke and nothing more.
    void strokeEndsWhereTheCanvasLostTheMouse()
    {
        QFETCH(Interruption, interruption);
        QVERIFY(penDrag({20, 20}, {120, 60}));
        const QImage stroke = doc().Buffer.image();

        // While the other window has the mouse, the button moves on over the canvas and
        // comes up there.
        const auto moveOnAndRelease = [this] {
            DesktopInput::moveTo(onScreen({200, 100}));
            DesktopInput::releaseLeft();
        };
        QWidget other;
        switch (interruption) {
        case Interruption::Dialog:
            DesktopInput::keys(QStringLiteral("ctrl+n"));
            QTRY_VERIFY(qobject_cast<frmNew*>(QApplication::activeWindow()));
            moveOnAndRelease();
            DesktopInput::keys(QStringLiteral("Escape"));
            break;
        case Interruption::OtherWindow:
            other.setGeometry(900, 500, 200, 150);
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            DesktopInput::activate(other);
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            moveOnAndRelease();
            other.hide();
            DesktopInput::activate(*shell_->main);
            break;
        }
        QVERIFY(mainWindowActive());

        QVERIFY(moveOver({200, 150}));
        QVERIFY(moveOver({60, 180}));
        QVERIFY(!doc().MouseIsDown);
        QVERIFY(doc().Dirty);
        QCOMPARE(doc().Buffer.image(), stroke);

        DesktopInput::keys(QStringLiteral("b"));
        QTRY_COMPARE(shell_->state.CurrentTool, int(ToolRectangle));

        DesktopInput::pressLeft();
        QTRY_VERIFY(doc().MouseIsDown);
        DesktopInput::releaseLeft();
        QTRY_VERIFY(!doc().MouseIsDown);
        QCOMPARE(doc().Undo(), stroke);
    }

    void dragEndsWhenAPopUpTakesTheRelease_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("a stroke with the left button") << Qt::LeftButton;
        QTest::newRow("the right button") << Qt::RightButton;
    }

    // A pop-up menu that opens over the canvas in the middle of a drag takes the release: the
    // drag ends as the menu opens, and once it has gone a letter chooses a tool at once,
    // before the pointer moves over the canvas again.
    void dragEndsWhenAPopUpTakesTheRelease()
    {
        QFETCH(Qt::MouseButton, button);
        PaintCanvas& canvas = *paint_->PaintArea;
        QVERIFY(moveOver({20, 20}));
        DesktopInput::press(button);
        QTRY_VERIFY(canvas.holds(button));
        QVERIFY(moveOver({120, 60}));
        const QImage stroke = doc().Buffer.image();

        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        menu.popup(onScreen({110, 50}));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_VERIFY(!canvas.buttonHeld());
        QVERIFY(!doc().MouseIsDown);
        QCOMPARE(doc().Buffer.image(), stroke);

        DesktopInput::release(button);
        DesktopInput::keys(QStringLiteral("Escape"));
        QTRY_VERIFY(!menu.isVisible());
        DesktopInput::keys(QStringLiteral("b"));
        QTRY_COMPARE(shell_->state.CurrentTool, int(ToolRectangle));
        QCOMPARE(doc().Buffer.image(), stroke);
    }

    // Ctrl+W in the middle of a stroke on an unchanged document asks first, as for a changed
    // one; kept open, the document keeps the stroke.
    void closingInTheMiddleOfAStrokeAsks()
    {
        FakePrompts& prompts = shell_->fake.prompts;
        prompts.answers = {PromptAnswer::Cancelled};
        QVERIFY(!doc().Dirty);
        QVERIFY(penDrag({20, 20}, {120, 60}));
        const QImage stroke = doc().Buffer.image();

        DesktopInput::keys(QStringLiteral("ctrl+w"));
        QTRY_COMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls.first().title, QStringLiteral("The image has been changed"));
        QCOMPARE(shell_->main->documentArea().subWindowList().size(), 1);
        QVERIFY(doc().Dirty);

        // The button comes up over the canvas afterwards: the stroke has ended already.
        QVERIFY(moveOver({200, 150}));
        DesktopInput::releaseLeft();
        QVERIFY(moveOver({60, 180}));
        QVERIFY(!doc().MouseIsDown);
        QCOMPARE(doc().Buffer.image(), stroke);
    }
};

QTEST_MAIN(LostDragTest)
#include "tst_lostdrag.moc"
