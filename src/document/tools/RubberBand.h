#pragma once

#include <QRect>

struct OverlayRect;
struct ToolCall;
class Document;

// Stretches a marquee from the press point (the image's current position, unrounded) to the
// image pixel (x, y), in canvas pixels at `zoom` percent: the press side at the press point
// rounded, the pointer side on the pixel's boundary, the whole clipped to the canvas (an
// extent clipped below nothing becomes 0). Shows the marquee.
void stretchRubberBand(OverlayRect& band, const Document& doc, int x, int y, double zoom);

// The pixels a marquee marks: its rectangle in image pixels at `zoom` percent (each value
// rounded half to even), kept inside the image. Empty when it covers no whole pixel.
QRect markedPixels(const OverlayRect& band, const Document& doc, double zoom);

// The press point lies more than one image pixel from (x, y) on either axis.
bool draggedFromPress(const Document& doc, int x, int y);

// Where a marquee tool's call leaves its marquee.
enum class MarqueeStep {
    Stretched, // the button is held: the marquee follows the pointer and shows
    Clicked,   // released within one image pixel of the press
    Dragged,   // released after a drag
};

// The course the marquee tools share: while the button is held `band` is stretched to the
// pointer and the canvas repainted; at the release the press point tells a click from a drag.
MarqueeStep followMarquee(OverlayRect& band, const ToolCall& call);
