/*
 * Paints a horizontal blend onto a surface as one vertical stroke per column, from column 0
 * through the width.
 */
#include "colours/Gradients.h"

#include "raster/Rounding.h"
#include "raster/Surface.h"

#include <algorithm>

void FillGradient(Surface& box, ColorValue first, ColorValue second)
{
    const int n = box.width();
    const ColorChannels a = splitColor(first);
    const ColorChannels b = splitColor(second);
    double r = a.red;
    double g = a.green;
    double bl = a.blue;
    // Each step is subtracted before its column is drawn: over 101 columns from red 0 to 255 the
    // step is about -2.52, so column 0 shows about 2.5, column 100 shows 255, and the clamp holds
    // the extra column at 255.
    auto step = [n](int from, int to) { return from != to ? static_cast<double>(from - to) / n : 0.0; };
    const double stepR = step(a.red, b.red);
    const double stepG = step(a.green, b.green);
    const double stepB = step(a.blue, b.blue);
    for (int i = 0; i <= n; ++i) {
        r = std::clamp(r - stepR, 0.0, 255.0);
        g = std::clamp(g - stepG, 0.0, 255.0);
        bl = std::clamp(bl - stepB, 0.0, 255.0);
        const float x = static_cast<float>(i);
        box.Box(x, 0, x, 20, RGB(toInt32(r), toInt32(g), toInt32(bl)));
    }
}
