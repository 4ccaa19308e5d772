#pragma once

#include "raster/ColorValue.h"

#include <functional>

class Surface;

// The seven variants of Make Greyscale, numbered as their menu items (1, 4 and 7 are the
// separators between them).
enum class GreyscaleScheme {
    BlackAndWhite = 0,
    RedAndWhite = 2,
    RedAndBlack = 3,
    GreenAndWhite = 5,
    GreenAndBlack = 6,
    BlueAndWhite = 8,
    BlueAndBlack = 9,
};

// The colour a variant writes for a pixel of grey level `grey` (0..254): plain grey, or
// the primary colour toward white (dark pixels become the pure colour) or toward black.
ColorValue GreyscaleColor(GreyscaleScheme scheme, int grey);

// Replaces every pixel of the surface by GreyscaleColor of its GreyLevel, one row after the
// other; `rowDone`, when given, hears the number of rows finished after each row.
void MakeGreyscale(Surface& target, GreyscaleScheme scheme, const std::function<void(int rowsDone)>& rowDone = {});
