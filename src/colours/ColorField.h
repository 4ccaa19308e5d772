#pragma once

#include "raster/ColorValue.h"

class Surface;

// The two pictures of the colour picker.

// A vertical hue scale from top to bottom: red, magenta, blue, cyan, green, yellow and
// back towards red, in six segments of a sixth of the height each. The top row is red.
void DrawHueStrip(Surface& strip);

// A square of colours for one hue: white at the top left, the hue at the top right, each
// column darkening down to black in the bottom row.
void DrawColorField(Surface& field, ColorValue hue);
