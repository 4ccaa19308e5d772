#pragma once

#include "raster/Surface.h"

// A picture whose pixels say where they are (red = column, blue = row), so a test can
// tell from a pixel which image pixel landed there.
inline ColorValue coded(int x, int y)
{
    return x + 65536 * y;
}

inline Surface codedImage(int width, int height)
{
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixelV(x, y, coded(x, y));
    return s;
}

// The block of a coded image that a rectangle covers.
inline Surface codedBlock(const QRect& r)
{
    Surface s(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            s.SetPixelV(x, y, coded(r.left() + x, r.top() + y));
    return s;
}

// The same size and the same pixels.
inline bool sameImage(const Surface& a, const Surface& b)
{
    return a.size() == b.size() && a.image() == b.image();
}
