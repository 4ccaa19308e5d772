#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/ToolFeedback.h"
#include "document/tools/ToolCases.h"
#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/Rounding.h"
#include "raster/SegmentRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979;
constexpr int BandWidth = 3;
// Bands whose both ends lie further left or right of the image than this are not drawn.
constexpr int SideMargin = 4;

// The direction from (X1, Y1) to (X2, Y2) in degrees, counter-clockwise from the positive x
// axis with y pointing down the screen, 0 to under 360; one point gives 90.
double LineAngle(double X1, double Y1, double X2, double Y2)
{
    const double a = X2 != X1 ? std::abs(std::atan((Y2 - Y1) / (X2 - X1)) * (180.0 / Pi)) : 90.0;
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

// The colour at step Position of Steps from the foreground (0) to the background (Steps).
ColorValue GradientColorAt(const AppState& state, int Steps, int Position)
{
    const ColorValue fore = state.SelColor[0];
    if (Steps <= 0)
        return fore;
    const ColorChannels f = splitColor(fore);
    const ColorChannels b = splitColor(state.SelColor[1]);
    const auto channel = [&](int from, int to) {
        const double step = from != to ? (static_cast<double>(from) - to) / Steps : 0.0;
        const double value = std::clamp(from - Position * step, 0.0, 255.0);
        return toInt32(value);
    };
    return channel(f.red, b.red) + 256 * channel(f.green, b.green) + 65536 * channel(f.blue, b.blue);
}

// The angle of the rubber band, from its ends as whole canvas pixels.
double dragAngle(const OverlayLine& band, double k)
{
    return LineAngle(band.X1 * k, band.Y1 * k, band.X2 * k, band.Y2 * k);
}

// The distance from (x, y) to the image's farthest corner.
double reachFrom(double x, double y, int width, int height)
{
    double reach = 0.0;
    for (const auto& [cx, cy] : {std::pair{0, 0}, std::pair{width, 0}, std::pair{0, height}, std::pair{width, height}})
        reach = std::max(reach, std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)));
    return reach;
}

// The segment through (x, y) across the drag, reaching `half` each way (canvas pixels).
void placeGuide(GuideLine& guide, double x, double y, double sine, double cosine, double half)
{
    guide.X1 = static_cast<float>(x - sine * half);
    guide.Y1 = static_cast<float>(y - cosine * half);
    guide.X2 = static_cast<float>(x + sine * half);
    guide.Y2 = static_cast<float>(y + cosine * half);
}

// While the button is held: the rubber band, the angle read-out and the two guides across
// the drag, through the press point and through the pointer. The image stays as it is.
void followDrag(const ToolCall& call)
{
    Document& doc = call.doc;
    const double k = call.Zoom / 100.0;
    const double pressX = doc.Buffer.CurrentX;
    const double pressY = doc.Buffer.CurrentY;

    OverlayLine& band = doc.FollowLine;
    band.X1 = toInt16Value(static_cast<float>(pressX * k));
    band.X2 = toInt16Value(static_cast<float>(k * call.X));
    band.Y1 = toInt16Value(static_cast<float>(pressY * k));
    band.Y2 = toInt16Value(static_cast<float>(k * call.Y));
    band.Visible = true;

    const double angle = dragAngle(band, k);
    call.feedback.setAngleText(QString::number(toInt16Value(angle)) + QStringLiteral(" \u00B0 "), Qt::AlignRight);

    const double half = reachFrom(pressX, pressY, doc.Buffer.width(), doc.Buffer.height()) * k;
    const double r = (Pi / 180.0) * angle;
    placeGuide(doc.Temp, pressX * k, pressY * k, std::sin(r), std::cos(r), half);
    placeGuide(doc.Temp2, k * call.X, k * call.Y, std::sin(r), std::cos(r), half);
    doc.RefreshCanvas();
}

// The bands from the guide through the press point to the guide through the last pointer
// position, every half pixel of the drag, in image pixels relative to `origin`. A band whose
// start repeats the last band laid, or which lies wholly left or right of the image, is left out.
std::vector<PenSegment> layBands(const ToolCall& call, double angle, QPoint origin)
{
    const Document& doc = call.doc;
    const double q = 100.0 / call.Zoom;
    const double dx = doc.Temp.X1 * q - doc.Temp2.X1 * q;
    const double dy = doc.Temp.Y1 * q - doc.Temp2.Y1 * q;
    const double length = std::sqrt(dx * dx + dy * dy);
    const int steps = toInt32(length);
    const double r = (-angle) * (Pi / 180.0);
    const double alongX = std::cos(r);
    const double alongY = std::sin(r);

    std::vector<PenSegment> bands;
    std::int64_t lastX = 0;
    std::int64_t lastY = 0;
    for (double t = 0.0; t <= length; t += 0.5) {
        const double u = alongX * t;
        const double w = alongY * t;
        const std::int64_t x1 = toInt32(doc.Temp.X1 * q + u);
        const std::int64_t y1 = toInt32(doc.Temp.Y1 * q + w);
        const std::int64_t x2 = toInt32(doc.Temp.X2 * q + u);
        const std::int64_t y2 = toInt32(doc.Temp.Y2 * q + w);
        if (x1 == lastX && y1 == lastY)
            continue;
        if (x1 < -SideMargin && x2 < -SideMargin)
            continue;
        const int right = doc.Buffer.width() + SideMargin;
        if (x1 > right && x2 > right)
            continue;
        const ColorValue color = GradientColorAt(call.state, steps, toInt32(t));
        bands.push_back({x1 - origin.x(), y1 - origin.y(), x2 - origin.x(), y2 - origin.y(), toQRgb(color)});
        lastX = x1;
        lastY = y1;
    }
    return bands;
}

// At the release: the read-out goes back to "N/A", the rubber band goes, and the bands are
// painted into the image, or into the floating selection while one is shown.
void paintGradient(const ToolCall& call)
{
    Document& doc = call.doc;
    call.feedback.setAngleText(QStringLiteral("N/A"), Qt::AlignHCenter);
    doc.Buffer.setDrawWidth(BandWidth);
    doc.BufferSelected.setDrawWidth(BandWidth);
    const double angle = dragAngle(doc.FollowLine, call.Zoom / 100.0);
    doc.FollowLine.Visible = false;

    const bool intoSelection = doc.selectionShown();
    Surface& target = intoSelection ? static_cast<Surface&>(doc.BufferSelected) : doc.Buffer;
    const QPoint origin = intoSelection ? QPoint(doc.BufferSelected.Left, doc.BufferSelected.Top) : QPoint(0, 0);
    const std::vector<PenSegment> bands = layBands(call, angle, origin);
    drawWideSegmentsByRows(target.rowsForWriting(), PenShape(target.DrawWidth()), bands);
    if (!bands.empty()) {
        target.CurrentX = static_cast<float>(bands.back().x2);
        target.CurrentY = static_cast<float>(bands.back().y2);
    }
    doc.RenderView();
}

} // namespace

void GradientTool(const ToolCall& call)
{
    if (call.ButtonHeld)
        followDrag(call);
    else
        paintGradient(call);
}
