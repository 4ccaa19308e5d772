#pragma once

#include "raster/ColorValue.h"

// The colour arithmetic of the dab tools and the greyscale command: plain functions of their
// arguments.

// Moves a pixel's colour toward the foreground colour: Position 0 gives the foreground,
// Position = Steps the pixel's own colour, channel by channel on a straight line, each
// channel clamped to 0..255. Steps of 0 or less return the pixel's colour unchanged. The
// invalid colour -1 counts as red -1, green 0, blue 0.
ColorValue BlendFromForeground(ColorValue PixelColor, int Steps, int Position, ColorValue foreground);

// The same blend anchored at white, or at black when ToBlack.
ColorValue ShadeColor(ColorValue PixelColor, int Steps, int Position, bool ToBlack);

// The grey level the greyscale command writes: 150 green + 76 red + 28 blue, each over 255,
// rounded half to even; 0 to 254 for colours 0x000000 to 0xFFFFFF.
int GreyLevel(ColorValue PixelColor);
