#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

class Document;

// The part `area` of a document's canvas (canvas pixels, 0, 0 being the first pixel
// inside the border), as it is shown: the image enlarged by exact replication (canvas
// pixel c shows image pixel floor(c / k)), then the visible overlays, the marquees and
// previews inverting what lies under them and the gradient tool's two lines in red and
// green. The result has the size of `area`; canvas pixels beyond the image show the
// window colour. Costs the area's size, whatever the image size and zoom.
QImage paintCanvasRegion(const Document& document, const QRect& area);

// The canvas pixels (as above) that the visible overlays are drawn on, with a pixel to spare:
// what must be painted again when they change.
QRegion overlayArea(const Document& document);
