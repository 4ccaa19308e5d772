#pragma once

#include <QImage>

#include <cstdint>

// The wide line as the drawing layer first drew it, kept here unchanged so that faster
// drawing can be compared with it pixel for pixel: row by row, each row's span worked out on
// its own from the segment clipped to the picture, the pen stamped at each end that shows.
// Draws the pen of `penWidth` (two or more) swept from (x1, y1) to (x2, y2) into an RGB32
// picture.
void referenceWideSegment(QImage& image, int penWidth, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                          std::int64_t y2, std::uint32_t pixel);
