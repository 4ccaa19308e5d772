/*
 * Pure conversions: at zoom 200, canvas pixel 5 gives toolPoint 2 and exactPoint 2.25.
 */
#include "document/CanvasMapping.h"

#include "raster/Rounding.h"

#include <cmath>

int toolPoint(double canvas, double zoom)
{
    return toInt32(std::floor(canvas * 100.0 / zoom));
}

double exactPoint(double canvas, double zoom)
{
    return (canvas + 0.5) / (zoom / 100.0) - 0.5;
}
