// Mouse events go the window system's way, as a drag and drop needs them.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "../shell/ShellFixture.h"

#include "document/PaintCanvas.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"
#include "options/ToolButtons.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/frmNew.h"

#include <QDrag>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

namespace {

// The user's hand on the mouse while the test waits: when the event loop has spun for
// a while inside one step of the test, a drag and drop holds it, and the user lets go.
class LettingGo {
public:
    LettingGo()
    {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (++ticks_ < 3 || !window_)
                return;
            ticks_ = 0;
            ++letGo_;
            QTest::mouseRelease(window_, Qt::LeftButton, {}, at_);
        });
        timer_.start();
    }
    // The test is back in control, the pointer at `at` of `window`.
    void resume(QWindow* window, QPoint at)
    {
        window_ = window;
        at_ = at;
        ticks_ = 0;
    }
    int timesLetGo() const { return letGo_; }

private:
    QTimer timer_;
    QPointer<QWindow> window_;
    QPoint at_;
    int ticks_ = 0;
    int letGo_ = 0;
};

} // namespace

// A main window with a document whose text box shows "hello", all of it selected.
struct TypedText {
    ReadyShell shell;
    frmMain& main = shell.window();
    QWindow* window = nullptr;
    frmPaint* paint = nullptr;

    bool setUp()
    {
        if (!QTest::qWaitForWindowActive(&main))
            return false;
        main.files().NewImage();
        main.files().newImageDialog().accept();
        paint = ActiveDocument(main.documentArea());
        window = main.windowHandle();
        QTest::keyClick(window, Qt::Key_T);
        QTest::mouseClick(paint->PaintArea, Qt::LeftButton, {}, QPoint(40, 40));
        for (char c : {'h', 'e', 'l', 'l', 'o'})
            QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        return paint->TextInput->textCursor().selectedText() == QStringLiteral("hello");
    }

    // A point on the text box, in the main window.
    QPoint onBox() const
    {
        QWidget* box = paint->TextInput->viewport();
        return box->mapTo(&main, QPoint(3, box->height() / 2));
    }
};

class TestTextBoxMouse : public QObject {
    Q_OBJECT
private slots:
    // Any button pressed on the text box is the box's: the canvas under it does not take
    // the press, and so never waits for a release the box takes (the right button's
    // context menu, the middle button's paste).
    void pressesOnTheBoxAreTheBoxs_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void pressesOnTheBoxAreTheBoxs()
    {
        QFETCH(Qt::MouseButton, button);
        TypedText typed;
        QVERIFY(typed.setUp());
        QTest::mouseClick(typed.window, button, {}, typed.onBox());
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        QVERIFY(!typed.paint->PaintArea->buttonHeld());
    }

    // A drag over selected text in the text box selects anew and hands nothing to drag
    // and drop: a drag out of a box as small as its text never ended, each tick of the
    // box's scrolling starting another, and the program took no more clicks.
    void dragOverSelectedTextSelects()
    {
        TypedText typed;
        QVERIFY(typed.setUp());
        frmMain& main = typed.main;
        QWindow* window = typed.window;
        frmPaint* paint = typed.paint;

        LettingGo hand;
        const QPoint press = typed.onBox();
        const QPoint out = press + QPoint(120, 80); // beyond the box, over the canvas
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        hand.resume(window, press);
        QTest::mouseMove(window, out);
        hand.resume(window, out);
        if (hand.timesLetGo() == 0)
            QTest::mouseRelease(window, Qt::LeftButton, {}, out);
        for (int i = 0; i < 5; ++i) {
            hand.resume(window, out);
            QTest::qWait(100);
        }

        QCOMPARE(hand.timesLetGo(), 0);
        QVERIFY(paint->findChildren<QDrag*>().isEmpty());
        QCOMPARE(paint->TextInput->toPlainText(), QStringLiteral("hello"));
        // The program takes clicks: the pen button chooses the pen.
        const QPoint pen = main.tools().Cmd(ToolPen).mapTo(&main, QPoint(10, 10));
        hand.resume(window, pen);
        QTest::mouseClick(window, Qt::LeftButton, {}, pen);
        QCOMPARE(typed.shell.state.CurrentTool, int(ToolPen));
    }
};

QTEST_MAIN(TestTextBoxMouse)
#include "tst_textboxmouse.moc"
