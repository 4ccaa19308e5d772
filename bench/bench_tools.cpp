// Figures of the painting tools: one pointer move of a freehand pen stroke, through the
// document window's canvas events, tool engine and repaint, on images far larger than the
// viewport. A move costs the segment plus one repaint of the visible canvas, so the time
// per move is the same for a 1,000 x 1,000 and a 10,000 x 10,000 image.
// The gradient's release over a whole picture: one drag from corner to corner or from edge to
// edge, the bands laid in one pass over the picture's rows.

#include "Figures.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kStrokeMoves = 1000;
constexpr QSize kWindowSize(1024, 768);

// Adds up the pixels the canvas repaints.
class PaintCounter : public QObject {
public:
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        return false;
    }
};

// A closed figure of kStrokeMoves points around the viewport's centre, about 17 canvas
// pixels apart, in viewport coordinates.
std::vector<QPoint> strokePath(QSize viewport)
{
    std::vector<QPoint> path;
    const double cx = viewport.width() / 2.0;
    const double cy = viewport.height() / 2.0;
    for (int i = 0; i < kStrokeMoves; ++i) {
        const double t = 2 * std::numbers::pi * i / kStrokeMoves;
        path.emplace_back(static_cast<int>(cx + 300 * std::sin(7 * t)), static_cast<int>(cy + 300 * std::sin(11 * t)));
    }
    return path;
}

void send(frmPaint& paint, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint inViewport)
{
    const QPointF at = paint.PaintArea->mapFrom(paint.Back, inViewport);
    QMouseEvent event(type, at, paint.PaintArea->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(paint.PaintArea, &event);
}

// Each iteration is one move of a stroke that goes round the path again and again; the
// press happens before the timing starts, the release after it ends.
void penMove(benchmark::State& state, int side, double zoom, double width)
{
    AppState app;
    app.CurrentTool = ToolPen;
    app.PenStyle = 0;
    app.SelectorSettings[4].Value = width;

    frmPaint paint(app);
    paint.document().Buffer = Surface(side, side, 0xFFFFFF);
    paint.document().setZoomFactor(zoom);
    paint.resize(kWindowSize);
    paint.show();
    paint.RealignZoom(0.5, 0.5);
    QApplication::processEvents();

    PaintCounter counter;
    paint.PaintArea->installEventFilter(&counter);
    const std::vector<QPoint> path = strokePath(paint.Back->size());

    send(paint, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, path.front());
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    counter.pixels = 0;

    size_t next = 1;
    for (auto _ : state) {
        send(paint, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, path[next]);
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        next = (next + 1) % path.size();
    }
    state.counters["painted_px_per_move"] =
        benchmark::Counter(static_cast<double>(counter.pixels), benchmark::Counter::kAvgIterations);
    send(paint, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, path[next]);
}

// Each iteration is one whole drag of the gradient tool from `from` to `to` (image pixels).
void gradientDrag(benchmark::State& state, QPoint from, QPoint to)
{
    AppState app;
    app.CurrentTool = ToolGradient;
    app.SelColor = {0x000000, 0xFFC080};
    Document doc;
    doc.Buffer = Surface(kImageSide, kImageSide, 0xFFFFFF);
    for (auto _ : state) {
        doc.Buffer.CurrentX = static_cast<float>(from.x());
        doc.Buffer.CurrentY = static_cast<float>(from.y());
        ApplyTool(doc, app, from.x(), from.y(), 100, true);
        ApplyTool(doc, app, to.x(), to.y(), 100, true);
        ApplyTool(doc, app, to.x(), to.y(), 100, false);
        benchmark::ClobberMemory();
    }
}

} // namespace

void addToolFigures(Figures& figures)
{
    for (const int side : {1000, 10000})
        for (const double zoom : {100.0, 1000.0})
            for (const double width : {1.0, 20.0}) {
                const std::string name = "pen_move_" + std::to_string(side) + "px_zoom" +
                    std::to_string(static_cast<int>(zoom)) + "_width" + std::to_string(static_cast<int>(width));
                figures.add(name, [=](benchmark::State& state) { penMove(state, side, zoom, width); });
            }
    const int last = kImageSide - 1;
    figures.add("gradient_release_edge_to_edge", [=](benchmark::State& state) {
        gradientDrag(state, QPoint(0, kImageSide / 2), QPoint(last, kImageSide / 2));
    });
    figures.add("gradient_release_corner_to_corner", [=](benchmark::State& state) {
        gradientDrag(state, QPoint(0, 0), QPoint(last, last));
    });
}
