/*
 * Draws lines, points and boxes on a Surface in whole pixels. Each call rounds its float
 * coordinates with toInt32 and gets the rows it will touch from rowsForWriting before writing. It
 * then either strokes a segment with the thin or the pen-shaped wide rasterizer, or fills the rows
 * between two corners. Line, Box and BoxFilled leave CurrentX/CurrentY at the unrounded second
 * point, which is where LineTo starts next.
 */
#include "raster/Surface.h"

#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/Rounding.h"
#include "raster/SegmentRaster.h"

#include <algorithm>

namespace {

void strokeSegment(Surface& surface, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   ColorValue color)
{
    // A wide pen reaches less than its width past the end points.
    const int width = surface.DrawWidth();
    // The requested rows run from the upper end minus the width to the lower end plus the width;
    // for example, y1 = 10, y2 = 4 and width 3 ask for rows 1..13.
    const PixelRows rows = surface.rowsForWriting(std::min(y1, y2) - width, std::max(y1, y2) + width);
    // Widths 0 and 1 both take the thin rasterizer, so a PenShape is only built for widths of 2
    // and up.
    if (width <= 1)
        drawThinSegment(rows, x1, y1, x2, y2, toQRgb(color));
    else
        drawWideSegment(rows, PenShape(width), x1, y1, x2, y2, toQRgb(color));
}

// A box through two corners in whole pixels, both corners included.
struct Corners {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

// Each coordinate is rounded on its own and then the pair is ordered, so corners may come in any
// order: (5.6, 2, 1.2, 8) gives left 1, top 2, right 6, bottom 8.
Corners roundedCorners(float x1, float y1, float x2, float y2)
{
    const std::int64_t ax = toInt32(x1);
    const std::int64_t ay = toInt32(y1);
    const std::int64_t bx = toInt32(x2);
    const std::int64_t by = toInt32(y2);
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

void fillBox(Surface& surface, const Corners& box, ColorValue color)
{
    const PixelRows rows = surface.rowsForWriting(box.top, box.bottom);
    const std::uint32_t pixel = toQRgb(color);
    // Only the rows inside the picture are filled, from max(top, 0) to min(bottom, height - 1);
    // the columns go to fillSpan as given.
    const std::int64_t last = std::min<std::int64_t>(box.bottom, rows.height() - 1);
    for (std::int64_t y = std::max<std::int64_t>(box.top, 0); y <= last; ++y)
        rows.fillSpan(static_cast<int>(y), box.left, box.right, pixel);
}

} // namespace

void Surface::Line(float x1, float y1, float x2, float y2, ColorValue color)
{
    strokeSegment(*this, toInt32(x1), toInt32(y1), toInt32(x2), toInt32(y2), color);
    // The unrounded end is kept, so a following LineTo starts from it and rounds it again.
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Line(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Surface::LineTo(float x2, float y2, ColorValue color)
{
    Line(CurrentX, CurrentY, x2, y2, color);
}

void Surface::LineTo(float x2, float y2)
{
    Line(CurrentX, CurrentY, x2, y2, ForeColor);
}

void Surface::PSet(float x, float y, ColorValue color)
{
    // A point is a zero-length segment, so it is drawn with the pen at the current DrawWidth.
    Line(x, y, x, y, color);
}

void Surface::PSet(float x, float y)
{
    PSet(x, y, ForeColor);
}

void Surface::Box(float x1, float y1, float x2, float y2, ColorValue color)
{
    const Corners box = roundedCorners(x1, y1, x2, y2);
    // Only FillStyle 0 fills the inside, and it does so before the outline so that the edges end
    // up drawn over the fill.
    if (FillStyle == 0)
        fillBox(*this, box, FillColor);
    // The four edges run around the rounded box, and each corner pixel is shared by two strokes.
    strokeSegment(*this, box.left, box.top, box.right, box.top, color);
    strokeSegment(*this, box.right, box.top, box.right, box.bottom, color);
    strokeSegment(*this, box.right, box.bottom, box.left, box.bottom, color);
    strokeSegment(*this, box.left, box.bottom, box.left, box.top, color);
    // The position is set to the second corner as passed, not to the rounded right or bottom edge.
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::BoxFilled(float x1, float y1, float x2, float y2, ColorValue color)
{
    fillBox(*this, roundedCorners(x1, y1, x2, y2), color);
    CurrentX = x2;
    CurrentY = y2;
}
