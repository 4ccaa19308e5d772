/*
 * Builds and reads the marquee overlay that the marquee tools share. While the button is held,
 * followMarquee calls stretchRubberBand, which runs stretchSpan once per axis against the canvas's
 * inner size. At the release it calls draggedFromPress, and markedPixels later maps the band back
 * to image pixels. Each function takes the press point from the image surface's current position.
 */
#include "document/tools/RubberBand.h"

#include "document/Document.h"
#include "document/ToolEngine.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One axis: the span between the press and the pointer, clipped to 0..extent.
void stretchSpan(double press, int pointer, double k, int extent, int& start, int& length)
{
    // Both edges are scaled to canvas pixels before they are compared. For example, press 10.4,
    // pointer 3 and k 2 give pressEdge 21 and pointerEdge 6, so start is 6 and length 15.
    const int pressEdge = toInt32(press * k);
    const int pointerEdge = toInt32(pointer * k);
    start = std::min(pressEdge, pointerEdge);
    length = std::abs(pointerEdge - pressEdge);
    // Clip at the far edge: with extent 18, start 6 keeps length 12.
    if (length > extent - start)
        length = extent - start;
    // A band starting left of or above the canvas loses the part outside: start -4 with length 10
    // becomes start 0 with length 6.
    if (start < 0) {
        length += start;
        start = 0;
    }
    // When the whole span lies beyond the canvas, length has gone negative (start 25, extent 18
    // gives -7) and is set to 0.
    length = std::max(length, 0);
}

} // namespace

void stretchRubberBand(OverlayRect& band, const Document& doc, int x, int y, double zoom)
{
    // k maps image pixels to canvas pixels: at zoom 200, image pixel 7 lies at canvas pixel 14.
    const double k = zoom / 100.0;
    const QSize canvas = doc.canvasInnerSize();
    stretchSpan(doc.Buffer.CurrentX, x, k, canvas.width(), band.Left, band.Width);
    stretchSpan(doc.Buffer.CurrentY, y, k, canvas.height(), band.Top, band.Height);
    band.Visible = true;
}

QRect markedPixels(const OverlayRect& band, const Document& doc, double zoom)
{
    const QRect marked = band.inImage(zoom);
    const int left = marked.left();
    const int top = marked.top();
    const int width = std::min(marked.width(), doc.Buffer.width() - left);
    const int height = std::min(marked.height(), doc.Buffer.height() - top);
    // A band starting left of or above the image, or one reaching no whole pixel, marks nothing.
    if (left < 0 || top < 0 || width <= 0 || height <= 0)
        return {};
    return QRect(left, top, width, height);
}

bool draggedFromPress(const Document& doc, int x, int y)
{
    // The press point is read unrounded: a press at 10.6 with the pointer at 12 counts as a drag,
    // because 10.6 < 11.
    const double px = doc.Buffer.CurrentX;
    const double py = doc.Buffer.CurrentY;
    return px > x + 1 || px < x - 1 || py > y + 1 || py < y - 1;
}

MarqueeStep followMarquee(OverlayRect& band, const ToolCall& call)
{
    if (call.ButtonHeld) {
        stretchRubberBand(band, call.doc, call.X, call.Y, call.Zoom);
        call.doc.RefreshCanvas();
        return MarqueeStep::Stretched;
    }
    // At the release the band is not stretched again, so it keeps the shape the last held call
    // gave it.
    return draggedFromPress(call.doc, call.X, call.Y) ? MarqueeStep::Dragged : MarqueeStep::Clicked;
}
