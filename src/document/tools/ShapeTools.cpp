#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/tools/ToolCases.h"
#include "raster/Rounding.h"

namespace {

enum ShapeStyleChoice { BorderOnly = 0, BorderAndFill = 1, FillOnly = 2 };

// Option settings that hold each tool's border width.
constexpr int RectangleBorderSetting = 5;
constexpr int CircleBorderSetting = 6;

// One axis of the outline, in canvas pixels: from the press to the pointer or back,
// whichever comes first.
void outlineSpan(float press, int pointer, double k, int& start, int& length)
{
    const double pressEdge = press * k;
    const double pointerEdge = pointer * k;
    if (static_cast<float>(pointer) > press) {
        start = toInt32(pressEdge);
        length = toInt32(pointerEdge - pressEdge);
    } else {
        start = toInt32(pointerEdge);
        length = toInt32(pressEdge - pointerEdge);
    }
}

// While the button is held: the outline spans the press point and the pointer, in canvas
// pixels, whichever way the drag goes.
void placeOverlay(OverlayRect& overlay, const ToolCall& call)
{
    const Surface& image = call.doc.Buffer;
    const double k = call.Zoom / 100.0;
    outlineSpan(image.CurrentX, call.X, k, overlay.Left, overlay.Width);
    outlineSpan(image.CurrentY, call.Y, k, overlay.Top, overlay.Height);
    overlay.Visible = true;
    call.doc.RefreshCanvas();
}

// The shape style's pen and fill: the border in the foreground colour with the tool's
// width, the inside left alone, filled with the background colour, or the whole shape in
// the foreground colour.
void setShapeStyle(Surface& surface, const AppState& state, int borderWidth)
{
    const ColorValue foreground = state.SelColor[0];
    surface.ForeColor = foreground;
    switch (state.ShapeStyle) {
    case BorderOnly:
        surface.FillStyle = 1;
        surface.setDrawWidth(borderWidth);
        break;
    case BorderAndFill:
        surface.FillStyle = 0;
        surface.setDrawWidth(borderWidth);
        surface.FillColor = state.SelColor[1];
        break;
    case FillOnly:
        surface.FillStyle = 0;
        surface.setDrawWidth(1);
        surface.FillColor = foreground;
        break;
    default:
        break;
    }
}

// Both surfaces take the style, whether a selection is shown or not.
void setShapeStyle(const ToolCall& call, int borderSetting)
{
    const int width = toInt16Value(call.state.SelectorSettings[borderSetting].Value);
    setShapeStyle(call.doc.Buffer, call.state, width);
    setShapeStyle(call.doc.BufferSelected, call.state, width);
}

// The box from the press point to the release point.
void drawRectangle(const ToolCall& call)
{
    Document& doc = call.doc;
    doc.DrawBox.Visible = false;
    setShapeStyle(call, RectangleBorderSetting);
    const DrawingTarget target = drawingTarget(call);
    float pressX = doc.Buffer.CurrentX;
    float pressY = doc.Buffer.CurrentY;
    if (doc.selectionShown()) {
        pressX = static_cast<float>(double(pressX) - doc.BufferSelected.Left);
        pressY = static_cast<float>(double(pressY) - doc.BufferSelected.Top);
    }
    target.surface.Box(pressX, pressY, target.x, target.y, call.state.SelColor[0]);
    doc.RenderView();
}

// The ellipse inscribed in the outline as the last held call left it, in image pixels; the
// release point plays no part.
void drawCircle(const ToolCall& call)
{
    Document& doc = call.doc;
    const OverlayRect& box = doc.DrawCircle;
    doc.DrawCircle.Visible = false;
    setShapeStyle(call, CircleBorderSetting);

    const double f = 100.0 / call.Zoom;
    double offsetX = 0.0;
    double offsetY = 0.0;
    Surface* surface = &doc.Buffer;
    if (doc.selectionShown()) {
        offsetX = doc.BufferSelected.Left;
        offsetY = doc.BufferSelected.Top;
        surface = &doc.BufferSelected;
    }
    const int left = toInt32(box.Left * f - offsetX);
    const int top = toInt32(box.Top * f - offsetY);
    const int right = toInt32(box.Left * f + box.Width * f - offsetX);
    const int bottom = toInt32(box.Top * f + box.Height * f - offsetY);
    surface->Ellipse(left, top, right, bottom);
    doc.RenderView();
}

} // namespace

void RectangleTool(const ToolCall& call)
{
    if (call.ButtonHeld)
        placeOverlay(call.doc.DrawBox, call);
    else
        drawRectangle(call);
}

void CircleTool(const ToolCall& call)
{
    if (call.ButtonHeld)
        placeOverlay(call.doc.DrawCircle, call);
    else
        drawCircle(call);
}
