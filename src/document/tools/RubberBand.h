#pragma once

struct OverlayRect;
class Document;

// Stretches a marquee from the press point (the image's current position, unrounded) to the
// image pixel (x, y), in canvas pixels at `zoom` percent: the press side at the press point
// rounded, the pointer side on the pixel's boundary, the whole clipped to the canvas (an
// extent clipped below nothing becomes 0). Shows the marquee.
void stretchRubberBand(OverlayRect& band, const Document& doc, int x, int y, double zoom);

// The press point lies more than one image pixel from (x, y) on either axis.
bool draggedFromPress(const Document& doc, int x, int y);
