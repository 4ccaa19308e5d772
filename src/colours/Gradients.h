#pragma once

#include "raster/ColorValue.h"

class Surface;

// Draws a horizontal blend over the surface's width, first colour on the left: column i
// shows first - (i + 1) * step per channel, so the last column inside shows the second.
void FillGradient(Surface& box, ColorValue first, ColorValue second);
