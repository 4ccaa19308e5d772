#pragma once

#include <QImage>
#include <QPointF>

class AppState;
class Document;

// What the gradient's release paints, worked out the straightforward way: one band every
// half pixel of drag, each drawn in full with the reference wide line over the bands before
// it, into a copy of the picture the release paints into (the floating selection while one
// is shown). Read from the rubber band and the guides the held calls left in the document.
struct ReferenceRelease {
    QImage picture;
    bool drewBand = false;
    QPointF lastEnd; // where the last band drawn ends, in the picture's own pixels
};

ReferenceRelease referenceGradientRelease(const Document& doc, const AppState& state, double zoom);
