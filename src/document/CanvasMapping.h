#pragma once

// From canvas pixels (0, 0 is the first pixel inside the canvas's border) to image pixels,
// at a zoom in percent.

// The image pixel under a canvas position: floor(c * 100 / zoom).
int toolPoint(double canvas, double zoom);

// The unrounded image position of a canvas position, (c + 0.5) / k - 0.5 with k = zoom / 100:
// the centre of canvas pixel c in image pixels, measured from the centre of image pixel 0.
// For a whole canvas pixel it lies less than half a pixel from toolPoint(c, zoom).
double exactPoint(double canvas, double zoom);
