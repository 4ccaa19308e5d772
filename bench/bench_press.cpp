// Figures of a left press on an 8,000 x 8,000 picture, through the document window's canvas
// events, the undo snapshot every press takes, the tool and the repaint: a pen press and a
// short pen stroke (press, ten moves, release), which draw, and presses that draw nothing
// (the eyedropper's, the magnifier's, and a click with the select tool, press and release).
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

// A document window over a big white picture, viewed from its middle at zoom 100.
class PressedWindow {
public:
    explicit PressedWindow(int tool) : paint_(app_)
    {
        app_.CurrentTool = tool;
        app_.PenStyle = 0;
        app_.SelectorSettings[4].Value = 5;
        paint_.document().Buffer = Surface(kPictureSide, kPictureSide, 0xFFFFFF);
        paint_.resize(1024, 768);
        paint_.show();
        paint_.RealignZoom(0.5, 0.5);
        QApplication::processEvents();
    }

    // A press at a point of the viewport, with its repaint.
    void press(QPoint inViewport, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, button, button, inViewport);
    }

    // After a press there: `moves` held moves one pixel apart to the right, and the release,
    // each with its repaint.
    void finish(QPoint inViewport, int moves, Qt::MouseButton button = Qt::LeftButton)
    {
        for (int i = 1; i <= moves; ++i)
            mouse(QEvent::MouseMove, Qt::NoButton, button, inViewport + QPoint(i, 0));
        mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, inViewport + QPoint(moves, 0));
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

// Each iteration is one press, its release untimed; `moves` held moves and the release are
// timed with it when the figure is a stroke.
void press(benchmark::State& state, int tool, int moves, bool strokeTimed)
{
    PressedWindow window(tool);
    for (auto _ : state) {
        window.press(QPoint(500, 400));
        if (!strokeTimed)
            state.PauseTiming();
        window.finish(QPoint(500, 400), moves);
        if (!strokeTimed)
            state.ResumeTiming();
        benchmark::ClobberMemory();
    }
}

// A click with the select tool, press and release.
void selectClick(benchmark::State& state)
{
    PressedWindow window(ToolSelectArea);
    for (auto _ : state) {
        window.press(QPoint(500, 400));
        window.finish(QPoint(500, 400), 0);
        benchmark::ClobberMemory();
    }
}

// The magnifier's press; its release zooms in, and a right click zooms out again, untimed.
void magnifierPress(benchmark::State& state)
{
    PressedWindow window(ToolMagnifying);
    for (auto _ : state) {
        window.press(QPoint(500, 400));
        state.PauseTiming();
        window.finish(QPoint(500, 400), 0);
        window.press(QPoint(500, 400), Qt::RightButton);
        window.finish(QPoint(500, 400), 0, Qt::RightButton);
        state.ResumeTiming();
        benchmark::ClobberMemory();
    }
}

} // namespace

void addPressFigures(Figures& figures)
{
    figures.add("press_8000px_pen", [](benchmark::State& s) { press(s, ToolPen, 0, false); });
    figures.add("press_8000px_pen_short_stroke",
                [](benchmark::State& s) { press(s, ToolPen, kShortStrokeMoves, true); });
    figures.add("press_8000px_eyedropper", [](benchmark::State& s) { press(s, ToolEyedropper, 0, false); });
    figures.add("press_8000px_magnifier", magnifierPress);
    figures.add("press_8000px_select_click", selectClick);
}
