/*
 * Repaints what the gradient tool's release should give, step by step: the drag angle comes from
 * the follow line, the length from the two rubber-band points, and a three-pixel-wide band is
 * stamped every half pixel along the drag. Each band's colour is interpolated from the first
 * selected colour toward the second.
 */
#include "ReferenceGradient.h"

#include "ReferenceLines.h"
#include "document/AppState.h"
#include "document/Document.h"
#include "raster/Rounding.h"

#include <cmath>
#include <utility>

namespace {

constexpr double Pi = 3.14159265358979;

// Angle in degrees from 0 to 360, anticlockwise with y pointing down; coincident points give 90.
// Example: (0,0) to (1,-1) gives a = 45, no branch matches, so 45 is returned.
double lineAngle(double X1, double Y1, double X2, double Y2)
{
    double a = 90.0;
    if (X2 != X1)
        a = std::abs(std::atan((Y2 - Y1) / (X2 - X1)) * (180.0 / Pi));
    if (X1 > X2 && Y1 > Y2)
        return 90.0 - a + 90.0;
    if (X1 > X2 && Y1 < Y2)
        return a + 180.0;
    if (X1 < X2 && Y1 < Y2)
        return 90.0 - a + 270.0;
    if (X1 > X2 && Y1 == Y2)
        return 180.0;
    if (X1 < X2 && Y1 == Y2)
        return 0.0;
    if (X1 == X2 && Y1 > Y2)
        return 90.0;
    if (X1 == X2 && Y1 < Y2)
        return 270.0;
    return a;
}

// Colours pack as red + 256·green + 65536·blue. Each channel moves position/steps of the way from
// the first colour toward the second and is clamped to 0..255. Example: reds 200 and 100, steps
// 10, position 5 give step 10 and red 150. Steps of zero or less give the first colour.
ColorValue colorAt(const AppState& state, int steps, int position)
{
    const ColorValue f = state.SelColor[0];
    const ColorValue b = state.SelColor[1];
    if (steps <= 0)
        return f;
    double fc[3];
    double bc[3];
    for (auto [c, out] : {std::pair{f, fc}, std::pair{b, bc}}) {
        const int blue = c / 65536;
        const int green = (c - 65536 * blue) / 256;
        out[0] = c - 65536 * blue - 256 * green;
        out[1] = green;
        out[2] = blue;
    }
    int v[3];
    for (int i = 0; i < 3; ++i) {
        // A channel equal in both colours gets step 0 and stays constant along the whole band.
        const double step = fc[i] != bc[i] ? (fc[i] - bc[i]) / steps : 0.0;
        double value = fc[i] - position * step;
        if (value < 0)
            value = 0;
        if (value > 255)
            value = 255;
        v[i] = toInt32(value);
    }
    return v[0] + 256 * v[1] + 65536 * v[2];
}

} // namespace

ReferenceRelease referenceGradientRelease(const Document& doc, const AppState& state, double zoom)
{
    const bool intoSelection = doc.selectionShown();
    ReferenceRelease out;
    out.picture = intoSelection ? doc.BufferSelected.image().copy() : doc.Buffer.image().copy();
    const int left = intoSelection ? doc.BufferSelected.Left : 0;
    const int top = intoSelection ? doc.BufferSelected.Top : 0;

    const double k = zoom / 100.0;
    const double a = lineAngle(doc.FollowLine.X1 * k, doc.FollowLine.Y1 * k, doc.FollowLine.X2 * k, doc.FollowLine.Y2 * k);
    // The rubber-band points are divided by the zoom factor so the length and offsets are in
    // picture pixels.
    const double q = 100.0 / zoom;
    const double L = std::sqrt((doc.Temp.X1 * q - doc.Temp2.X1 * q) * (doc.Temp.X1 * q - doc.Temp2.X1 * q)
                               + (doc.Temp.Y1 * q - doc.Temp2.Y1 * q) * (doc.Temp.Y1 * q - doc.Temp2.Y1 * q));
    int px = 0;
    int py = 0;
    // Half-pixel steps up to the full length L, so a drag of L pixels yields about 2L candidate
    // bands before the skips below.
    for (double t = 0; t <= L; t += 0.5) {
        // Negating the angle turns the y-up measure of lineAngle into the y-down offset (u, w)
        // along the drag.
        const double rr = (-a) * (Pi / 180.0);
        const double u = std::cos(rr) * t;
        const double w = std::sin(rr) * t;
        const int x1 = toInt32(doc.Temp.X1 * q + u);
        const int y1 = toInt32(doc.Temp.Y1 * q + w);
        const int x2 = toInt32(doc.Temp.X2 * q + u);
        const int y2 = toInt32(doc.Temp.Y2 * q + w);
        // A band whose start rounds to the same pixel as the last band drawn adds nothing and is
        // skipped.
        if (x1 == px && y1 == py)
            continue;
        // Bands lying wholly more than four pixels off the left or right edge are not drawn.
        if (x1 < -4 && x2 < -4)
            continue;
        if (x1 > doc.Buffer.width() + 4 && x2 > doc.Buffer.width() + 4)
            continue;
        const ColorValue colour = colorAt(state, toInt32(L), toInt32(t));
        // Subtracting left and top puts the coordinates in the floating selection's own pixels
        // when painting into it.
        referenceWideSegment(out.picture, 3, x1 - left, y1 - top, x2 - left, y2 - top, toQRgb(colour));
        out.drewBand = true;
        out.lastEnd = QPointF(x2 - left, y2 - top);
        px = x1;
        py = y1;
    }
    return out;
}
