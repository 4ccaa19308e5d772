// Figures of a left press on an 8,000 x 8,000 picture, through the document window's canvas
// events, the undo snapshot every press takes, the tool and the repaint: a pen press and a
// short pen stroke (press, ten moves, release), which draw, and presses that draw nothing
// (the eyedropper's press, a click with the magnifier where it cannot zoom further, and a
// click with the select tool).
// The snapshot keeps only the rows a press writes, so none of them copies the picture.

#include "Figures.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"

#include <QApplication>
#include <QMouseEvent>


namespace {

constexpr int kPictureSide = 8000;
constexpr int kShortStrokeMoves = 10;

// A document window over a big white picture, viewed from its middle.
class PressedWindow {
public:
    explicit PressedWindow(int tool, double zoom) : paint_(app_)
    {
        app_.CurrentTool = tool;
        app_.PenStyle = 0;
        app_.SelectorSettings[4].Value = 5;
        paint_.document().Buffer = Surface(kPictureSide, kPictureSide, 0xFFFFFF);
        paint_.document().setZoomFactor(zoom);
        paint_.resize(1024, 768);
        paint_.show();
        paint_.RealignZoom(0.5, 0.5);
        QApplication::processEvents();
    }

    // A left press at a point of the viewport, with its repaint.
    void press(QPoint inViewport) { mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, inViewport); }

    // After a press there: `moves` held moves one pixel apart to the right, and the release,
    // each with its repaint.
    void finish(QPoint inViewport, int moves)
    {
        for (int i = 1; i <= moves; ++i)
            mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, inViewport + QPoint(i, 0));
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, inViewport + QPoint(moves, 0));
    }

private:
    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint inViewport)
    {
        const QPointF onCanvas = paint_.PaintArea->mapFrom(paint_.Back, inViewport);
        QMouseEvent event(type, onCanvas, paint_.PaintArea->mapToGlobal(onCanvas), button, held, Qt::NoModifier);
        QApplication::sendEvent(paint_.PaintArea, &event);
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

    AppState app_;
    frmPaint paint_;
};

// Each iteration is a press, `moves` held moves one pixel apart and the release, at a zoom;
// only the press is timed when `pressOnly`.
void pressAndRelease(benchmark::State& state, int tool, double zoom, int moves, bool pressOnly)
{
    PressedWindow window(tool, zoom);
    for (auto _ : state) {
        window.press(QPoint(500, 400));
        if (pressOnly)
            state.PauseTiming();
        window.finish(QPoint(500, 400), moves);
        if (pressOnly)
            state.ResumeTiming();
        benchmark::ClobberMemory();
    }
}

} // namespace

void addPressFigures(Figures& figures)
{
    figures.add("press_8000px_pen", [](benchmark::State& s) { pressAndRelease(s, ToolPen, 100, 0, true); });
    figures.add("press_8000px_pen_short_stroke",
                [](benchmark::State& s) { pressAndRelease(s, ToolPen, 100, kShortStrokeMoves, false); });
    figures.add("press_8000px_eyedropper",
                [](benchmark::State& s) { pressAndRelease(s, ToolEyedropper, 100, 0, true); });
    // At the largest zoom the magnifier's release has nothing to zoom.
    figures.add("press_8000px_magnifier_click_at_1000",
                [](benchmark::State& s) { pressAndRelease(s, ToolMagnifying, 1000, 0, false); });
    figures.add("press_8000px_select_click",
                [](benchmark::State& s) { pressAndRelease(s, ToolSelectArea, 100, 0, false); });
}
