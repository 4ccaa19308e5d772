#include "FakePlatform.h"
#include "RecordingFeedback.h"
#include "document/AppState.h"
#include "document/CanvasPainter.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// A document window with the pen current, reporting to a recording feedback.
struct Window {
    AppState state;
    RecordingFeedback feedback;
    frmPaint paint{state};
    int chosenTool = -1;

    Window(QSize image, double zoom, QSize size)
    {
        paint.setSelectTool([this](int tool) { chosenTool = tool; });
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

// Collects the regions a widget paints.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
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

// What a drag leaves in a document: its pixels and overlays, and whether it is changed.
struct DragResult {
    QImage image;
    QList<bool> overlaysShown;
    QRect selection;
    bool dirty;
    bool operator==(const DragResult&) const = default;
};

DragResult dragResult(const Document& doc)
{
    return {doc.Buffer.image(),
            {doc.SelectArea.Visible, doc.CropArea.Visible, doc.DrawBox.Visible, doc.DrawCircle.Visible,
             doc.FollowLine.Visible},
            doc.SelectArea.Visible ? doc.SelectArea.rect() : QRect(),
            doc.Dirty};
}

// Two windows with the tool and pen style of the test's row: `released` sees each release,
// `lost` may lose one.
struct ReleasedAndLost {
    Window released{QSize(60, 50), 100, QSize(200, 150)};
    Window lost{QSize(60, 50), 100, QSize(200, 150)};

    ReleasedAndLost()
    {
        QFETCH(int, tool);
        QFETCH(int, penStyle);
        for (Window* w : {&released, &lost}) {
            w->state.CurrentTool = tool;
            w->state.PenStyle = penStyle;
        }
    }

    // In `lost`, a press at `from` and a move to `to` with the left button held, and the
    // release goes where the canvas does not see it.
    void loseRelease(QPoint from, QPoint to)
    {
        lost.send(QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
        lost.send(QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton);
    }
};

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

    // The tools whose release finishes what the drag showed.
    void lostRelease_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("penStyle");
        QTest::newRow("freehand pen") << int(ToolPen) << 0;
        QTest::newRow("straight line") << int(ToolPen) << 1;
        QTest::newRow("rectangle") << int(ToolRectangle) << 0;
        QTest::newRow("circle") << int(ToolCircle) << 0;
        QTest::newRow("select area") << int(ToolSelectArea) << 0;
    }

    // The left button came up where the canvas could not see it (a dialog took the release):
    // the next move, which holds no button, ends the drag as a release at the last point the
    // drag reached would. Moves without the button draw nothing, letters choose tools again,
    // and the lost button's release, should it reach the canvas later, does nothing.
    void lostRelease()
    {
        ReleasedAndLost windows;
        Window& released = windows.released;
        Window& lost = windows.lost;
        released.drag({{5, 5}, {30, 20}});

        windows.loseRelease({5, 5}, {30, 20});
        lost.send(QEvent::MouseMove, Qt::NoButton, {40, 35}, Qt::NoButton);
        lost.send(QEvent::MouseMove, Qt::NoButton, {10, 35}, Qt::NoButton);
        QVERIFY(!lost.paint.document().MouseIsDown);
        QCOMPARE(dragResult(lost.paint.document()), dragResult(released.paint.document()));
        QCOMPARE(lost.feedback.coords, QStringLiteral("10, 35"));

        QTest::keyClick(lost.paint.PaintArea, Qt::Key_B);
        QCOMPARE(lost.chosenTool, int(ToolRectangle));
        lost.send(QEvent::MouseButtonRelease, Qt::LeftButton, {10, 35}, Qt::NoButton);
        QCOMPARE(dragResult(lost.paint.document()), dragResult(released.paint.document()));
    }

    // A press whose drag before it lost its release: that drag ends where it was first, then
    // the new one starts; its undo snapshot holds the finished drag and nothing more.
    void pressAfterALostRelease_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("penStyle");
        QTest::newRow("straight line") << int(ToolPen) << 1;
        QTest::newRow("rectangle") << int(ToolRectangle) << 0;
        QTest::newRow("circle") << int(ToolCircle) << 0;
    }

    void pressAfterALostRelease()
    {
        ReleasedAndLost windows;
        Window& released = windows.released;
        Window& lost = windows.lost;
        released.drag({{5, 5}, {30, 20}});
        const QImage afterFirst = released.paint.document().Buffer.image();
        released.drag({{10, 35}, {20, 40}});

        windows.loseRelease({5, 5}, {30, 20});
        lost.drag({{10, 35}, {20, 40}});
        QCOMPARE(dragResult(lost.paint.document()), dragResult(released.paint.document()));
        QCOMPARE(lost.paint.document().Undo(), afterFirst);
    }

    // The crop's release asks before it cuts and the magnifier's zooms: a drag that lost its
    // release does neither. The crop's rectangle goes; the document counts as changed, as
    // after any release.
    void lostReleaseAsksNothingAndZoomsNot_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("crop") << int(ToolCrop);
        QTest::newRow("magnifier") << int(ToolMagnifying);
    }

    void lostReleaseAsksNothingAndZoomsNot()
    {
        QFETCH(int, tool);
        Window w(QSize(60, 50), 200, QSize(200, 150));
        FakePrompts prompts;
        prompts.answers = {PromptAnswer::Yes};
        w.feedback.asked = &prompts;
        w.state.CurrentTool = tool;
        w.send(QEvent::MouseButtonPress, Qt::LeftButton, {10, 10}, Qt::LeftButton);
        w.send(QEvent::MouseMove, Qt::NoButton, {60, 50}, Qt::LeftButton);
        w.send(QEvent::MouseMove, Qt::NoButton, {70, 60}, Qt::NoButton);
        w.send(QEvent::MouseButtonRelease, Qt::LeftButton, {70, 60}, Qt::NoButton);

        const Document& doc = w.paint.document();
        QVERIFY(prompts.calls.isEmpty());
        QCOMPARE(doc.Buffer.size(), QSize(60, 50));
        QCOMPARE(doc.GetZoomFactor(), 200.0);
        QVERIFY(!doc.CropArea.Visible);
        QVERIFY(doc.Dirty);
        QVERIFY(!doc.MouseIsDown);
    }

    // While a tool only marks (a marquee, an outline, a line to come, the gradient's guides),
    // each press and move repaints only where its marks were and are; whatever the release
    // does, the window shows what a whole repaint would show.
    void marksRepaintWhereTheyChange_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QList<QPoint>>("path"); // canvas pixels; the last one is the release

        const QList<QPoint> path{{20, 20}, {80, 60}, {60, 90}, {62, 88}};
        for (const double zoom : {100.0, 300.0}) {
            const QByteArray at = zoom == 100.0 ? " at zoom 100" : " at zoom 300, scrolled";
            QTest::newRow("select area" + at) << int(ToolSelectArea) << zoom << path;
            QTest::newRow("select click" + at) << int(ToolSelectArea) << zoom << QList<QPoint>{{150, 30}, {150, 30}};
            QTest::newRow("crop, declined" + at) << int(ToolCrop) << zoom << path;
            QTest::newRow("rectangle" + at) << int(ToolRectangle) << zoom << path;
            QTest::newRow("circle" + at) << int(ToolCircle) << zoom << path;
            QTest::newRow("straight line" + at) << int(ToolPen) << zoom << path;
            QTest::newRow("gradient" + at) << int(ToolGradient) << zoom << path;
        }
    }

    void marksRepaintWhereTheyChange()
    {
        QFETCH(int, tool);
        QFETCH(double, zoom);
        QFETCH(QList<QPoint>, path);

        Window w(QSize(200, 150), zoom, QSize(300, 200));
        FakePrompts prompts;
        prompts.answers = {PromptAnswer::No};
        w.feedback.asked = &prompts;
        w.state.CurrentTool = tool;
        w.state.PenStyle = 1;
        w.paint.HScroll1->setValue(zoom == 100.0 ? 0 : 40);
        w.paint.VScroll1->setValue(zoom == 100.0 ? 0 : 30);
        QTest::qWait(0);
        const QPoint scrolled(w.paint.HScroll1->value(), w.paint.VScroll1->value());
        PaintedRegions regions(w.paint.PaintArea);
        const QPoint border(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
        const auto step = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            const QRegion before = overlayArea(w.paint.document()).translated(border);
            regions.painted = QRegion();
            w.send(type, Qt::LeftButton, at + scrolled, held);
            QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            if (held != Qt::NoButton) {
                const QRegion now = overlayArea(w.paint.document()).translated(border);
                QVERIFY((regions.painted - (before + now).boundingRect()).isEmpty());
            }
            // What the window shows of the image, against a whole repaint of it.
            const QRect inner = w.paint.PaintArea->visibleRegion().boundingRect()
                & w.paint.PaintArea->rect().adjusted(1, 1, -1, -1);
            const QImage window = w.paint.screen()->grabWindow(w.paint.winId()).toImage();
            const QRect shown(w.paint.PaintArea->mapTo(&w.paint, inner.topLeft()), inner.size());
            QCOMPARE(window.copy(shown).convertToFormat(QImage::Format_RGB32),
                     paintCanvasRegion(w.paint.document(), inner.translated(-border)));
        };
        step(QEvent::MouseButtonPress, path.first(), Qt::LeftButton);
        for (const QPoint& p : path.mid(1))
            step(QEvent::MouseMove, p, Qt::LeftButton);
        step(QEvent::MouseButtonRelease, path.last(), Qt::NoButton);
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
