#pragma once

#include "raster/PenShape.h"
#include "raster/PixelRows.h"

#include <cstdint>

// Rasterises the segment between two whole-pixel points, both end points included, clipped
// to the picture before any pixel is visited: the work is that of the visible part only.

// One pixel wide, 8-connected: along the longer axis each step sets one pixel, the other
// coordinate being the segment's, rounded half towards the larger value.
void drawThinSegment(const PixelRows& rows, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::uint32_t pixel);

// The pen swept along the segment: every pixel whose centre lies within the pen's radius of
// the segment (shifted half a pixel up and left for even widths, as the pen is).
void drawWideSegment(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::uint32_t pixel);
