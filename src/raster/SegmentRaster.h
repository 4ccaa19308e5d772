#pragma once

#include "raster/PenShape.h"
#include "raster/PixelRows.h"

#include <cstdint>
#include <vector>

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

// One segment of a batch drawn with one pen: its whole-pixel end points and its colour.
struct PenSegment {
    std::int64_t x1;
    std::int64_t y1;
    std::int64_t x2;
    std::int64_t y2;
    std::uint32_t pixel;
};

// Draws the segments with the pen (two pixels wide or more) in the order given, visiting each
// row of the picture once: the picture ends as if each segment had been drawn with
// drawWideSegment after the one before it. Each pixel is written once, by the last segment
// that covers it; segments of one colour that follow on from one another, as a gradient's
// bands do, cost a row no more than one segment.
void drawWideSegmentsByRows(const PixelRows& rows, const PenShape& pen, const std::vector<PenSegment>& segments);
