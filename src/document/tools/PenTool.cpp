#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/tools/ToolCases.h"
#include "raster/Rounding.h"

namespace {

enum PenStyleChoice { Freehand = 0, StraightLine = 1 };

// The brush width of the option bar, on both surfaces whether a selection exists or not.
void setBrushWidth(Document& doc, const AppState& state)
{
    const int width = toInt16Value(state.SelectorSettings[4].Value);
    doc.Buffer.setDrawWidth(width);
    doc.BufferSelected.setDrawWidth(width);
}

// More than half a pixel from the surface's current position on either axis.
bool movedFrom(const Surface& surface, float x, float y)
{
    return surface.CurrentX > x + 0.5f || surface.CurrentX < x - 0.5f || surface.CurrentY > y + 0.5f
        || surface.CurrentY < y - 0.5f;
}

// A segment from the last point drawn to the target point; where the pointer has not moved,
// a dot when `dotIfStill`, else nothing.
void strokeTo(const DrawingTarget& target, bool dotIfStill)
{
    if (movedFrom(target.surface, target.x, target.y))
        target.surface.LineTo(target.x, target.y);
    else if (dotIfStill)
        target.surface.PSet(target.x, target.y);
}

void freehand(const ToolCall& call)
{
    setBrushWidth(call.doc, call.state);
    strokeTo(drawingTarget(call), call.ButtonHeld);
    call.doc.RenderView();
}

// While held, a rubber band from the press point to the pointer (canvas pixels); at the
// release, the segment itself.
void straightLine(const ToolCall& call)
{
    Document& doc = call.doc;
    OverlayLine& band = doc.FollowLine;
    if (call.ButtonHeld) {
        const double k = call.Zoom / 100.0;
        band.X1 = toInt32(doc.Buffer.CurrentX * k);
        band.X2 = toInt32(k * call.X);
        band.Y1 = toInt32(doc.Buffer.CurrentY * k);
        band.Y2 = toInt32(k * call.Y);
        band.Visible = true;
        doc.RefreshCanvas();
        return;
    }
    band.Visible = false;
    setBrushWidth(doc, call.state);
    strokeTo(drawingTarget(call), true);
    doc.RenderView();
}

} // namespace

void PenTool(const ToolCall& call)
{
    switch (call.state.PenStyle) {
    case Freehand:
        freehand(call);
        break;
    case StraightLine:
        straightLine(call);
        break;
    default:
        break;
    }
}
