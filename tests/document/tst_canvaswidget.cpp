#include "FakePlatform.h"
#include "RecordingFeedback.h"
#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace {

// A document window with the pen current, reporting to a recording feedback.
struct Window {
    AppState state;
    RecordingFeedback feedback;
    frmPaint paint{state};

    Window(QSize image, double zoom, QSize size)
    {
        paint.document().Buffer = Surface(image.width(), image.height(), 0xFFFFFF);
        paint.document().setZoomFactor(zoom);
        paint.setToolFeedback(&feedback);
        paint.resize(size);
        paint.show();
        paint.RealignZoom(-1, -1);
        state.CurrentTool = ToolPen;
        state.SelectorSettings[4].Value = 1;
    }

    // A mouse event at a canvas position, as the window system delivers it to the canvas.
    void send(QEvent::Type type, Qt::MouseButton button, QPoint canvas, Qt::MouseButtons held)
    {
        const QPointF at = QPointF(canvas) + QPointF(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
        QMouseEvent event(type, at, paint.PaintArea->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(paint.PaintArea, &event);
    }

    void drag(const QList<QPoint>& path)
    {
        send(QEvent::MouseButtonPress, Qt::LeftButton, path.first(), Qt::LeftButton);
        for (const QPoint& p : path.mid(1))
            send(QEvent::MouseMove, Qt::NoButton, p, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, path.last(), Qt::NoButton);
    }
};

QList<QPoint> blackPixels(const Surface& s)
{
    QList<QPoint> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) == 0)
                out << QPoint(x, y);
    return out;
}

} // namespace

class TestCanvasWidget : public QObject {
    Q_OBJECT
private slots:
    // Scrolled at zoom 300, the stroke lands in the image pixels under the pointer and the
    // status bar shows them.
    void penDrawsUnderThePointer()
    {
        Window w(QSize(100, 80), 300, QSize(300, 200));
        w.paint.HScroll1->setValue(30);
        w.paint.VScroll1->setValue(15);
        w.drag({{40, 20}, {70, 20}, {70, 50}});

        QList<QPoint> expected;
        for (int x = 13; x <= 23; ++x)
            expected << QPoint(x, 6);
        for (int y = 7; y <= 16; ++y)
            expected << QPoint(23, y);
        std::sort(expected.begin(), expected.end(), [](QPoint a, QPoint b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        QCOMPARE(blackPixels(w.paint.document().Buffer), expected);
        QCOMPARE(w.feedback.coords, QStringLiteral("23, 16"));
        QCOMPARE(w.feedback.area, QStringLiteral("10 x 10"));
        QVERIFY(w.paint.document().Dirty);

        // What the window shows at a canvas point is the pixel drawn there.
        const QImage shot = w.paint.PaintArea->grab().toImage();
        QCOMPARE(fromQRgb(shot.pixel(QPoint(70, 50) + QPoint(1, 1))), 0);
        QCOMPARE(fromQRgb(shot.pixel(QPoint(70, 53) + QPoint(1, 1))), 0xFFFFFF);
    }

    void canvasShowsTheToolsPointer()
    {
        Window w(QSize(50, 40), 100, QSize(200, 150));
        w.send(QEvent::MouseMove, Qt::NoButton, {5, 5}, Qt::NoButton);
        QVERIFY(w.paint.PaintArea->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(w.paint.PaintArea->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.feedback.coords, QStringLiteral("5, 5"));

        w.state.CurrentTool = ToolCursor;
        w.send(QEvent::MouseMove, Qt::NoButton, {6, 5}, Qt::NoButton);
        QVERIFY(!w.paint.PaintArea->testAttribute(Qt::WA_SetCursor));
    }

    void focusShowsTheZoom()
    {
        Window w(QSize(50, 40), 300, QSize(200, 150));
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(w.paint.PaintArea, &focus);
        QCOMPARE(w.feedback.zoomText, QStringLiteral("300 %"));
    }

    // A double click is two presses for the tool.
    void doubleClickIsAPress()
    {
        Window w(QSize(50, 40), 100, QSize(200, 150));
        w.drag({{5, 5}});
        w.paint.document().Buffer.SetPixelV(5, 5, 0xFFFFFF);
        w.send(QEvent::MouseButtonDblClick, Qt::LeftButton, {5, 5}, Qt::LeftButton);
        w.send(QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5}, Qt::NoButton);
        QCOMPARE(blackPixels(w.paint.document().Buffer), (QList<QPoint>{{5, 5}}));
    }

    // A confirmed crop gives the canvas widget the crop's size and scrolls the view home.
    void cropResizesTheCanvas()
    {
        Window w(QSize(100, 80), 300, QSize(200, 150));
        FakePrompts prompts;
        prompts.answers = {PromptAnswer::Yes};
        w.feedback.asked = &prompts;
        w.paint.HScroll1->setValue(40);
        w.paint.VScroll1->setValue(30);
        w.paint.document().Buffer.SetPixelV(20, 10, 0x0000FF);
        w.state.CurrentTool = ToolCrop;
        w.drag({{61, 31}, {160, 120}}); // image pixels 20 to 52 by 10 to 39

        QCOMPARE(w.paint.document().Buffer.size(), QSize(33, 30));
        QCOMPARE(w.paint.PaintArea->size(), QSize(99 + 2, 90 + 2));
        QCOMPARE(w.paint.HScroll1->value(), 0);
        QCOMPARE(w.paint.VScroll1->value(), 0);
        const QImage shot = w.paint.PaintArea->grab().toImage();
        QCOMPARE(fromQRgb(shot.pixel(QPoint(1, 1))), 0x0000FF);
        QCOMPARE(fromQRgb(shot.pixel(QPoint(4, 1))), 0xFFFFFF);
    }
};

QTEST_MAIN(TestCanvasWidget)
#include "tst_canvaswidget.moc"
