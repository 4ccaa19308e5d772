/*
 * Pure arithmetic that turns a window size, the bar sizes and the canvas size into a CanvasLayout,
 * one axis at a time through layoutAxis; nothing is kept between calls.
 */
#include "document/CanvasLayout.h"

#include "raster/Rounding.h"

#include <algorithm>

namespace {

struct AxisLayout {
    int canvasPos = 0;
    ScrollRange range;
    int value = 0;
};

// One axis: canvas extent c in a viewport of extent v, scrolled to value.
AxisLayout layoutAxis(int c, int v, int value)
{
    AxisLayout axis;
    // Canvas smaller than the viewport: it is centred, so a 100 canvas in a 300 viewport sits at
    // 100, and the bar gets range 0..0 with the viewport as its page.
    if (c < v) {
        axis.canvasPos = toInt32((v - c) / 2.0);
        axis.range = ScrollRange{0, 0, 1, std::max(v, 1)};
        axis.value = 0;
        return axis;
    }
    // Otherwise the range ends where the far edges meet: a 500 canvas in a 300 viewport gives
    // 0..200, and equal sizes give 0..0.
    axis.range.maximum = c - v;
    axis.range.smallChange = 1;
    // The page is the viewport, computed the way the bars always have been.
    const float cf = static_cast<float>(c);
    // In exact arithmetic this equals v; the float steps can leave it slightly off before
    // rounding.
    const float page = cf - static_cast<float>(c - v) / cf * cf;
    axis.range.largeChange = std::max(toInt32(page), 1);
    axis.value = std::clamp(value, 0, axis.range.maximum);
    axis.canvasPos = -axis.value;
    return axis;
}

} // namespace

CanvasLayout layoutDocument(const LayoutInput& input)
{
    const int w = std::max(input.client.width(), 0);
    const int h = std::max(input.client.height(), 0);
    const int backW = std::max(w - input.vBarWidth, 0);
    const int backH = std::max(h - input.hBarHeight, 0);

    CanvasLayout out;
    out.hBar = QRect(0, h - input.hBarHeight, backW, input.hBarHeight);
    out.vBar = QRect(w - input.vBarWidth, 0, input.vBarWidth, backH);
    out.back = QRect(0, 0, backW, backH);
    out.canvasOuter = input.canvasOuter;

    const AxisLayout x = layoutAxis(input.canvasOuter.width(), backW, input.hValue);
    const AxisLayout y = layoutAxis(input.canvasOuter.height(), backH, input.vValue);
    out.canvasPos = QPoint(x.canvasPos, y.canvasPos);
    out.h = x.range;
    out.v = y.range;
    out.hValue = x.value;
    out.vValue = y.value;
    return out;
}
