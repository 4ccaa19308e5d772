/*
 * Turns mouse events on a document's canvas into calls of a tool engine, keeping the document's
 * MouseIsDown, DragRefused and UndoSnapshotDue flags in step. A left press opens a picture change
 * when the tool writes a surface, arranges the undo snapshot and runs the engine. Moves rerun the
 * engine while the button is held. The release or EndDrag runs it once more with held false and
 * closes the change. Positions are floored to canvas pixels and mapped to image pixels at the
 * current zoom, and status text goes to a ToolFeedback.
 */
#include "document/CanvasMouse.h"

#include "document/AppState.h"
#include "document/CanvasMapping.h"
#include "document/Document.h"
#include "document/PictureChange.h"
#include "document/ToolEngine.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinZoom = 100.0;
constexpr double MaxZoom = 1000.0;
constexpr double ZoomStep = 100.0;

QString zoomText(double zoom)
{
    return QString::number(toInt32(zoom)) + QStringLiteral(" %");
}

// The share of a canvas length at which a position lies, within 0..1; a canvas of no
// length gives -1, which leaves that scroll bar where it is.
double shareOf(double position, int length)
{
    if (length <= 0)
        return -1.0;
    // For example, position 150 on a 600-pixel canvas gives 0.25.
    return std::clamp(position / length, 0.0, 1.0);
}

} // namespace

// A canvas position in image pixels: the pixel under it and its unrounded place.
struct CanvasMouse::Mapped {
    double canvasX;
    double canvasY;
    int x;
    int y;
    double exactX;
    double exactY;
};

CanvasMouse::CanvasMouse(Document& doc, AppState& state, Engine engine)
    : doc_(doc), state_(state), engine_(std::move(engine))
{
}

CanvasMouse::CanvasMouse(Document& doc, AppState& state)
    : CanvasMouse(doc, state, [this](Document& d, AppState& s, int x, int y, double zoom, bool held) {
          ApplyTool(d, s, x, y, zoom, held, feedback_);
      })
{
}

void CanvasMouse::setFeedback(ToolFeedback* feedback)
{
    // A null argument falls back to noFeedback_.
    feedback_ = feedback ? feedback : &noFeedback_;
}

CanvasMouse::Mapped CanvasMouse::map(QPointF position) const
{
    const double zoom = doc_.GetZoomFactor();
    // Floored to whole canvas pixels first, so exactPoint gives a pixel's centre rather than the
    // raw pointer position.
    const double cx = std::floor(position.x());
    const double cy = std::floor(position.y());
    return {cx, cy, toolPoint(cx, zoom), toolPoint(cy, zoom), exactPoint(cx, zoom), exactPoint(cy, zoom)};
}

void CanvasMouse::MouseDown(Qt::MouseButton button, QPointF position)
{
    // Only the left button runs a tool; other buttons just clear the held flag.
    if (button != Qt::LeftButton) {
        doc_.MouseIsDown = false;
        return;
    }
    doc_.DragRefused = false;
    Surface* const written = ToolWrites(doc_, state_.CurrentTool);
    changing_ = written != nullptr;
    // A refused change runs no tool and marks the press refused, so the moves and the release that
    // follow skip it.
    if (written && !beginPictureChange(doc_, *written, feedback_->prompts(), ToolMessageTitle)) {
        changing_ = false;
        doc_.DragRefused = true;
        doc_.MouseIsDown = false;
        return;
    }
    // A tool that may refuse halfway gets its snapshot only after the engine has run without
    // refusing; other tools get it before they touch anything.
    if (ToolMayBeRefusedHalfway(state_.CurrentTool))
        doc_.UndoSnapshotDue = true;
    else
        doc_.TakeUndoSnapshot();
    doc_.MouseIsDown = true;
    dragPoint_ = position;

    const Mapped at = map(position);
    doc_.Buffer.CurrentX = static_cast<float>(at.exactX);
    doc_.Buffer.CurrentY = static_cast<float>(at.exactY);
    doc_.BufferSelected.CurrentX = static_cast<float>(at.exactX - doc_.BufferSelected.Left);
    doc_.BufferSelected.CurrentY = static_cast<float>(at.exactY - doc_.BufferSelected.Top);
    doc_.StartX = toInt32(at.exactX);
    doc_.StartY = toInt32(at.exactY);
    doc_.PressPixel = QPoint(at.x, at.y);

    engine_(doc_, state_, at.x, at.y, doc_.GetZoomFactor(), doc_.MouseIsDown);
    if (doc_.DragRefused) {
        // The tool put back what it wrote: the press changed nothing, and its release marks nothing.
        doc_.UndoSnapshotDue = false;
        doc_.MouseIsDown = false;
        changing_ = false;
    } else if (doc_.UndoSnapshotDue) {
        doc_.TakeUndoSnapshot();
    }
}

void CanvasMouse::MouseMove(QPointF position)
{
    const Mapped at = map(position);
    if (doc_.MouseIsDown && !doc_.DragRefused) {
        dragPoint_ = position;
        engine_(doc_, state_, at.x, at.y, doc_.GetZoomFactor(), doc_.MouseIsDown);
        // The drag size runs from the rounded press point to the current exact point: a press at
        // 10 and a point at 24.4 read 14.
        const int width = toInt32(std::abs(doc_.StartX - at.exactX));
        const int height = toInt32(std::abs(doc_.StartY - at.exactY));
        feedback_->setArea(QStringLiteral("%1 x %2").arg(width).arg(height));
    }
    // The coordinates and the eyedropper read-out update on every move, whether the button is held
    // or not.
    feedback_->setCoords(QStringLiteral("%1, %2").arg(at.x).arg(at.y));
    if (state_.CurrentTool == ToolEyedropper)
        ShowPixelColor(at.x, at.y);
}

void CanvasMouse::MouseUp(Qt::MouseButton button, QPointF position)
{
    if (button == Qt::LeftButton && doc_.DragRefused) {
        // A drag its tool refused halfway may have changed pixels before; a refused press did not.
        doc_.Dirty = doc_.Dirty || doc_.MouseIsDown;
        doc_.MouseIsDown = false;
        doc_.DragRefused = false;
        return;
    }
    // Taken before the engine runs, because the zoom realignment needs the canvas size the release
    // point was measured on.
    const QSize canvasBefore = doc_.canvasInnerSize();
    const Mapped at = map(position);
    doc_.Dirty = true;
    doc_.MouseIsDown = false;
    if (button == Qt::LeftButton) {
        // The final engine call gets held = false.
        engine_(doc_, state_, at.x, at.y, doc_.GetZoomFactor(), doc_.MouseIsDown);
        finishChange();
    }
    if (state_.CurrentTool == ToolMagnifying)
        magnify(button, at, canvasBefore);
    showZoom();
}

void CanvasMouse::EndDrag()
{
    if (!doc_.MouseIsDown)
        return;
    doc_.Dirty = true;
    doc_.MouseIsDown = false;
    if (doc_.DragRefused) {
        doc_.DragRefused = false;
        return;
    }
    // For the crop tool, ending a drag early only hides the crop area and skips the engine.
    if (state_.CurrentTool == ToolCrop) {
        doc_.CropArea.Visible = false;
        doc_.RefreshCanvas();
        return;
    }
    // The tool finishes at dragPoint_, the last position seen while the button was held.
    const Mapped at = map(dragPoint_);
    engine_(doc_, state_, at.x, at.y, doc_.GetZoomFactor(), doc_.MouseIsDown);
    finishChange();
}

void CanvasMouse::finishChange()
{
    // changing_ pairs this with a successful beginPictureChange, so a change is closed at most
    // once and never without having been opened.
    if (!changing_)
        return;
    changing_ = false;
    endPictureChange(doc_, feedback_->prompts(), ToolMessageTitle);
}

void CanvasMouse::GotFocus()
{
    showZoom();
}

// The left button zooms in, any other out, one step within 100..1000; the view scrolls so
// that the released point keeps its share of the canvas.
void CanvasMouse::magnify(Qt::MouseButton button, const Mapped& at, QSize canvasBefore)
{
    const double zoom = doc_.GetZoomFactor();
    double next = zoom;
    if (button == Qt::LeftButton && zoom < MaxZoom)
        next = std::min(zoom + ZoomStep, MaxZoom);
    else if (button != Qt::LeftButton && zoom > MinZoom)
        next = std::max(zoom - ZoomStep, MinZoom);
    // At a limit the zoom stays and the view is not realigned: at 1000 the left button does
    // nothing.
    if (next == zoom)
        return;
    doc_.setZoomFactor(next);
    doc_.RealignZoom(shareOf(at.canvasX, canvasBefore.width()), shareOf(at.canvasY, canvasBefore.height()));
}

void CanvasMouse::showZoom()
{
    feedback_->setZoomText(zoomText(doc_.GetZoomFactor()));
}

// The eyedropper's live read-out of the image pixel under the pointer; off the image it
// keeps what it showed.
void CanvasMouse::ShowPixelColor(int x, int y)
{
    if (!doc_.Buffer.contains(x, y))
        return;
    const ColorValue color = doc_.Buffer.GetPixel(x, y);
    const ColorChannels parts = splitColor(color);
    feedback_->setPickedColor(color, QString::number(parts.red), QString::number(parts.green),
                              QString::number(parts.blue));
}
