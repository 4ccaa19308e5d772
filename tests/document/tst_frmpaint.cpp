/*
 * Tests a frmPaint document window by driving its widgets through Qt's test tools. Key clicks on
 * the canvas choose tools through a callback, scroll bar actions and wheel events move the canvas
 * widget, and a grab of the window checks the pixels shown; the caption and the close prompt are
 * checked as well. Each view test builds a Window fixture, which fills the document, sets its
 * zoom, records the chosen tool, sizes and shows the window, then realigns the zoom. Throughout,
 * the canvas widget's position is the two scroll bar values negated.
 */
#include "CodedImage.h"
#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {


// A document window of a given size showing `image` at `zoom`.
struct Window {
    AppState state;
    // Built after state because members are built in the order they are declared, and the window
    // is given a reference to that state.
    frmPaint paint{state};
    // -1 stands for no tool chosen; the key tests expect it when a key must pick nothing.
    int chosenTool = -1;

    Window(const Surface& image, double zoom, QSize size)
    {
        paint.document().Buffer = image;
        paint.document().setZoomFactor(zoom);
        // The callback only records the tool, so each test reads the choice from chosenTool.
        paint.setSelectTool([this](int tool) { chosenTool = tool; });
        paint.resize(size);
        paint.show();
        // Runs once the window has its size and is shown; -1 for both fractions keeps the current
        // scroll positions, as the Document tests show for a negative fraction.
        paint.RealignZoom(-1, -1);
    }
};

} // namespace

class TestFrmPaint : public QObject {
    Q_OBJECT
private slots:
    void letterKeys_data()
    {
        QTest::addColumn<int>("currentTool");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("buttonHeld");
        // A tool id, or -1 where the key must choose nothing.
        QTest::addColumn<int>("chosen");

        const int none = Qt::NoModifier;
        QTest::newRow("P pen") << int(ToolCursor) << int(Qt::Key_P) << none << false << int(ToolPen);
        QTest::newRow("Shift+W blur") << int(ToolPen) << int(Qt::Key_W) << int(Qt::ShiftModifier) << false
                                      << int(ToolBlur);
        QTest::newRow("T text") << int(ToolPen) << int(Qt::Key_T) << none << false << int(ToolText);
        // With the text tool current, letters are typed as text rather than choosing tools.
        QTest::newRow("text tool types") << int(ToolText) << int(Qt::Key_P) << none << false << -1;
        QTest::newRow("Ctrl held") << int(ToolPen) << int(Qt::Key_Z) << int(Qt::ControlModifier) << false << -1;
        QTest::newRow("Alt held") << int(ToolPen) << int(Qt::Key_F) << int(Qt::AltModifier) << false << -1;
        QTest::newRow("Meta held") << int(ToolPen) << int(Qt::Key_F) << int(Qt::MetaModifier) << false << -1;
        // While the left button is held down on the canvas, tool letters are ignored.
        QTest::newRow("button held on canvas") << int(ToolPen) << int(Qt::Key_E) << none << true << -1;
        QTest::newRow("not a tool letter") << int(ToolPen) << int(Qt::Key_Q) << none << false << -1;
        QTest::newRow("digit") << int(ToolPen) << int(Qt::Key_1) << none << false << -1;
    }

    void letterKeys()
    {
        QFETCH(int, currentTool);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, buttonHeld);
        QFETCH(int, chosen);

        Window w(Surface(50, 40), 100, QSize(200, 150));
        w.state.CurrentTool = currentTool;
        // Only the row with E sets buttonHeld; after the release below, the same E must choose
        // ToolCircle.
        if (buttonHeld)
            QTest::mousePress(w.paint.PaintArea, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(w.paint.PaintArea, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.chosenTool, chosen);
        if (buttonHeld) {
            QTest::mouseRelease(w.paint.PaintArea, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(w.paint.PaintArea, Qt::Key(key));
            QCOMPARE(w.chosenTool, int(ToolCircle));
        }
    }

    void ctrlReleasedElsewhereDoesNotStick()
    {
        Window w(Surface(50, 40), 100, QSize(200, 150));
        // Only the press reaches this window. B must then choose ToolRectangle, so the window must
        // not treat Ctrl as still held.
        QTest::keyPress(w.paint.PaintArea, Qt::Key_Control, Qt::ControlModifier);
        // The release went to another window; the next key comes without Ctrl.
        QTest::keyClick(w.paint.PaintArea, Qt::Key_B);
        QCOMPARE(w.chosenTool, int(ToolRectangle));
    }

    void everyScrollBarChangeMovesTheView()
    {
        // At zoom 400 the 400 x 300 image gives a canvas of about 1600 x 1200, far larger than the
        // window, so both bars can move.
        Window w(Surface(400, 300), 400, QSize(300, 200));
        QScrollBar* h = w.paint.HScroll1;
        QScrollBar* v = w.paint.VScroll1;
        QCOMPARE(w.paint.PaintArea->pos(), QPoint(0, 0));

        // One single step moves the canvas by one pixel, so x goes from 0 to -1.
        h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.paint.PaintArea->x(), -1);
        h->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(w.paint.PaintArea->x(), -1 - h->pageStep());
        QCOMPARE(w.paint.document().hScrollValue(), h->value());

        // An angle of (0, -120) is one notch down. It must move the vertical bar, and the canvas
        // must follow it.
        QWheelEvent wheel(QPointF(10, 10), w.paint.PaintArea->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.paint.PaintArea, &wheel);
        QVERIFY(v->value() > 0);
        QCOMPARE(w.paint.PaintArea->y(), -v->value());
    }

    void wheelScrollsByLines_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("scrolled"); // the two bars' values after the turn

        const QString canvas = QStringLiteral("canvas");
        const int none = Qt::NoModifier;
        // One notch is three lines of 20 pixels, so 60. Two notches give 120, half a notch 30, and
        // a notch up from 100 gives 40.
        QTest::newRow("a notch down") << canvas << QPoint(0, -120) << none << QPoint(0, 0) << QPoint(0, 60);
        QTest::newRow("a notch up") << canvas << QPoint(0, 120) << none << QPoint(10, 100) << QPoint(10, 40);
        QTest::newRow("two notches at once") << canvas << QPoint(0, -240) << none << QPoint(0, 0) << QPoint(0, 120);
        QTest::newRow("half a notch") << canvas << QPoint(0, -60) << none << QPoint(0, 0) << QPoint(0, 30);
        // A negative x angle scrolls right; with Shift, a vertical turn moves the horizontal bar
        // instead.
        QTest::newRow("tilted right") << canvas << QPoint(-120, 0) << none << QPoint(0, 0) << QPoint(60, 0);
        QTest::newRow("Shift turns it sideways")
            << canvas << QPoint(0, -120) << int(Qt::ShiftModifier) << QPoint(0, 50) << QPoint(60, 50);
        QTest::newRow("over the vertical bar")
            << QStringLiteral("vertical bar") << QPoint(0, -120) << none << QPoint(0, 0) << QPoint(0, 60);
        QTest::newRow("over the horizontal bar")
            << QStringLiteral("horizontal bar") << QPoint(0, -120) << none << QPoint(0, 0) << QPoint(60, 0);
    }

    // A notch of the wheel scrolls three lines of 20 canvas pixels; the view follows.
    void wheelScrollsByLines()
    {
        QFETCH(QString, over);
        QFETCH(QPoint, angle);
        QFETCH(int, modifiers);
        QFETCH(QPoint, start);
        QFETCH(QPoint, scrolled);
        // Set before each window so that a notch always means three lines, whatever the platform
        // default is.
        QApplication::setWheelScrollLines(3);
        Window w(Surface(400, 300), 400, QSize(300, 200));
        QScrollBar* h = w.paint.HScroll1;
        QScrollBar* v = w.paint.VScroll1;
        h->setValue(start.x());
        v->setValue(start.y());
        // A wheel over either scroll bar scrolls that bar's direction, the vertical bar down and
        // the horizontal bar right.
        QWidget* target = over == QStringLiteral("vertical bar") ? static_cast<QWidget*>(v)
            : over == QStringLiteral("horizontal bar")           ? static_cast<QWidget*>(h)
                                                                 : w.paint.PaintArea;
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton,
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);

        QCOMPARE(QPoint(h->value(), v->value()), scrolled);
        QCOMPARE(w.paint.PaintArea->pos(), -scrolled);
        // The enlarged wheel step must not change the bar's own step, which stays 1.
        QCOMPARE(h->singleStep(), 1); // the arrows keep their step
    }

    // A notch never scrolls further than the viewport shows.
    void wheelScrollsAtMostThePage()
    {
        QApplication::setWheelScrollLines(3);
        // A 70-pixel-high window gives a page step below the 60 pixels of a notch, so the notch is
        // clamped to one page.
        Window w(Surface(400, 300), 400, QSize(300, 70));
        QScrollBar* v = w.paint.VScroll1;
        QVERIFY(v->pageStep() < 60);
        QWheelEvent wheel(QPointF(5, 5), w.paint.PaintArea->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.paint.PaintArea, &wheel);
        QCOMPARE(v->value(), v->pageStep());
        QCOMPARE(w.paint.PaintArea->y(), -v->pageStep());
    }

    void rangesGoPast16Bits()
    {
        // 4000 pixels at zoom 1000 make a canvas 40000 wide plus one border pixel per side, 40002,
        // past the 32767 of 16 bits.
        Window w(Surface(4000, 10), 1000, QSize(300, 200));
        QScrollBar* h = w.paint.HScroll1;
        // The range is the canvas width less the visible width of Back, so the last scroll shows
        // the right edge.
        QCOMPARE(h->maximum(), 40002 - w.paint.Back->width());
        h->setValue(h->maximum());
        QCOMPARE(w.paint.PaintArea->x(), -h->maximum());
        QCOMPARE(w.paint.PaintArea->width(), 40002);
    }

    // The window shows image pixel floor(c / k) at canvas pixel c, wherever it is scrolled.
    void paintsTheVisibleCanvas()
    {
        Window w(codedImage(200, 100), 400, QSize(300, 200));
        w.paint.HScroll1->setValue(150);
        w.paint.VScroll1->setValue(37);
        QCOMPARE(w.paint.PaintArea->pos(), QPoint(-150, -37));
        const QImage shot = w.paint.grab().toImage();
        // Window pixel (x, y) lies at canvas pixel (x, y) minus this origin; with the bars at
        // (150, 37) the origin is (-150, -37) moved in by the border.
        const QPoint canvasOrigin = w.paint.PaintArea->pos() + QPoint(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
        // Every 7th row and 3rd column are sampled, which is enough to cross each 4-pixel block at
        // zoom 400.
        for (int y = 0; y < w.paint.Back->height(); y += 7)
            for (int x = 0; x < w.paint.Back->width(); x += 3) {
                const QPoint c = QPoint(x, y) - canvasOrigin;
                // Zoom 400 makes k = 4, so canvas pixel 10 shows image pixel 2.
                QCOMPARE(fromQRgb(shot.pixel(x, y)), coded(c.x() / 4, c.y() / 4));
            }
    }

    void captionIsLiteral()
    {
        AppState state;
        frmPaint paint(state);
        // The ampersand and "[*]" must appear as given; Qt's window titles would otherwise treat
        // "[*]" as the modified marker.
        paint.document().setName(QStringLiteral("/tmp/a&b[*]c.bmp"));
        paint.show();
        // The title is read from the native window, so the test waits until that window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&paint));
        QCOMPARE(paint.windowHandle()->title(), QStringLiteral("/tmp/a&b[*]c.bmp - 100%"));
        paint.document().setZoomFactor(300);
        QCOMPARE(paint.windowHandle()->title(), QStringLiteral("/tmp/a&b[*]c.bmp - 300%"));
    }

    void closePromptDecides()
    {
        AppState state;
        frmPaint paint(state);
        bool allow = false;
        int asked = 0;
        // The prompt is asked on each close and its result decides: false keeps the window open,
        // true lets it close.
        paint.setClosePrompt([&](frmPaint&) {
            ++asked;
            return allow;
        });
        paint.show();
        QVERIFY(!paint.close());
        QVERIFY(paint.isVisible());
        allow = true;
        QVERIFY(paint.close());
        // Both close attempts went through the prompt, the refused one and the allowed one.
        QCOMPARE(asked, 2);
    }

    void textBoxStartsHidden()
    {
        Window w(Surface(50, 40), 100, QSize(200, 150));
        // The text box is a child of the canvas widget, so it scrolls with it, and stays hidden
        // until text is entered.
        QCOMPARE(w.paint.TextInput->parentWidget(), w.paint.PaintArea);
        QVERIFY(!w.paint.TextInput->isVisible());
    }
};

QTEST_MAIN(TestFrmPaint)
#include "tst_frmpaint.moc"
