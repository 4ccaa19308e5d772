// Mouse events go the window system's way, as a drag and drop needs them.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "../shell/ShellFixture.h"

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "options/ToolButtons.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/frmNew.h"

#include <QDrag>
#include <QMdiArea>
#include <QPlainTextEdit>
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

class TestTextBoxDrag : public QObject {
    Q_OBJECT
private slots:
    // A drag over selected text in the text box selects anew and hands nothing to drag
    // and drop: a drag out of a box as small as its text never ended, each tick of the
    // box's scrolling starting another, and the program took no more clicks.
    void dragOverSelectedTextSelects()
    {
        ReadyShell shell;
        frmMain& main = shell.window();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.files().NewImage();
        main.files().newImageDialog().accept();
        frmPaint* paint = ActiveDocument(main.documentArea());
        QVERIFY(paint);
        QWindow* window = main.windowHandle();
        QTest::keyClick(window, Qt::Key_T);
        QTest::mouseClick(paint->PaintArea, Qt::LeftButton, {}, QPoint(40, 40));
        for (char c : {'h', 'e', 'l', 'l', 'o'})
            QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(paint->TextInput->textCursor().selectedText(), QStringLiteral("hello"));

        LettingGo hand;
        QWidget* box = paint->TextInput->viewport();
        const QPoint press = box->mapTo(&main, QPoint(3, box->height() / 2));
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
        QCOMPARE(shell.state.CurrentTool, int(ToolPen));
    }
};

QTEST_MAIN(TestTextBoxDrag)
#include "tst_textboxdrag.moc"
