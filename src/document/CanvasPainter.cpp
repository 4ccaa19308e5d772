/*
 * Paints regions of the canvas and reports where the overlays lie. paintCanvasRegion fills an
 * area-sized image with the window colour and copies the zoomed image in only where the area meets
 * the canvas's inner size. It then draws the overlays with a painter shifted by the area's
 * top-left, so every drawing call works in canvas pixels. overlayArea gathers the same overlays'
 * rectangles, grown by a pixel, for the view to repaint. Hidden overlays are skipped, and so are
 * rectangles with zero width or height.
 */
#include "document/CanvasPainter.h"

#include "document/Document.h"
#include "raster/ColorValue.h"

#include <QPainter>

#include <cstring>
#include <vector>

namespace {

// Copies the image pixels behind `shown` (canvas pixels) into `out`, whose top-left is
// canvas pixel `origin`: one row of source columns is built per image row and repeated
// for the k canvas rows that show it.
void replicate(const QImage& image, int k, const QRect& shown, QImage& out, const QPoint& origin)
{
    // Each shown column's image column is worked out once; at k = 3, canvas column 7 reads image
    // column 2.
    std::vector<int> column(static_cast<size_t>(shown.width()));
    for (int i = 0; i < shown.width(); ++i)
        column[static_cast<size_t>(i)] = (shown.left() + i) / k;

    const size_t rowBytes = static_cast<size_t>(shown.width()) * sizeof(QRgb);
    const QRgb* previous = nullptr;
    int previousImageRow = -1;
    // Up to k canvas rows show the same image row, so after the first they copy the row just
    // built. The caller clips `shown` to the canvas inner size, which keeps every row and column
    // index inside the image.
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        // `out` starts at the area's top-left, not at canvas pixel (0, 0), hence the shift by
        // origin.
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y - origin.y())) + (shown.left() - origin.x());
        const int imageRow = y / k;
        if (imageRow == previousImageRow) {
            std::memcpy(dst, previous, rowBytes);
        } else {
            const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(imageRow));
            for (int i = 0; i < shown.width(); ++i)
                dst[i] = src[column[static_cast<size_t>(i)]];
        }
        previous = dst;
        previousImageRow = imageRow;
    }
}

QPen invertingPen(bool dotted)
{
    // White XOR the destination flips every colour bit, so drawing the same outline twice gives
    // back the pixels.
    QPen pen(Qt::white, 0);
    if (dotted) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern({1.0, 1.0});
    }
    return pen;
}

// The box whose outline covers Left .. Left + Width - 1 (and likewise down).
QRect outlineBox(const OverlayRect& overlay)
{
    // A one-pixel outline of a Qt rectangle spans width + 1 pixels, so Width 5 is passed as 4 and
    // covers Left .. Left + 4.
    return QRect(overlay.Left, overlay.Top, overlay.Width - 1, overlay.Height - 1);
}

bool drawable(const OverlayRect& overlay)
{
    return overlay.Visible && overlay.Width > 0 && overlay.Height > 0;
}

void paintOverlays(QImage& out, const Document& doc, const QPoint& origin)
{
    QPainter painter(&out);
    // Overlays are kept in canvas pixels; translating by -origin puts them at their place inside
    // `out`.
    painter.translate(-origin);
    painter.setBrush(Qt::NoBrush);

    // Gradient tool's coordinate stores, plain colours.
    const auto plainLine = [&](const GuideLine& line, ColorValue color) {
        if (!line.Visible)
            return;
        painter.setPen(QPen(toQColor(color), 0));
        painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    };
    // ColorValue keeps red in its low byte, so 0x0000FF is red and 0x00FF00 green.
    plainLine(doc.Temp, 0x0000FF);
    plainLine(doc.Temp2, 0x00FF00);

    // Everything else inverts what lies under it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(invertingPen(true));
    if (drawable(doc.SelectArea))
        painter.drawRect(outlineBox(doc.SelectArea));
    if (drawable(doc.CropArea))
        painter.drawRect(outlineBox(doc.CropArea));
    painter.setPen(invertingPen(false));
    if (drawable(doc.DrawBox))
        painter.drawRect(outlineBox(doc.DrawBox));
    if (drawable(doc.DrawCircle))
        painter.drawEllipse(outlineBox(doc.DrawCircle));
    if (doc.FollowLine.Visible)
        painter.drawLine(doc.FollowLine.X1, doc.FollowLine.Y1, doc.FollowLine.X2, doc.FollowLine.Y2);
}

} // namespace

QImage paintCanvasRegion(const Document& doc, const QRect& area)
{
    QImage out(area.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(toQRgb(SystemColor::Window));

    const QImage& image = doc.Buffer.image();
    // Area pixels beyond the zoomed image keep the window colour from the fill.
    const QRect shown = area & QRect(QPoint(0, 0), doc.canvasInnerSize());
    if (!shown.isEmpty() && !image.isNull())
        replicate(image, doc.zoomScale(), shown, out, area.topLeft());

    paintOverlays(out, doc, area.topLeft());
    return out;
}

QRegion overlayArea(const Document& doc)
{
    QRegion area;
    // The extra pixel on every side covers a stroke that spreads past an outline or a line's end
    // points.
    const auto add = [&area](const QRect& covered) { area += covered.adjusted(-1, -1, 1, 1); };
    for (const OverlayRect* overlay : {&doc.SelectArea, &doc.CropArea, &doc.DrawBox, &doc.DrawCircle})
        if (drawable(*overlay))
            add(overlay->rect());
    if (doc.FollowLine.Visible)
        add(QRect(QPoint(doc.FollowLine.X1, doc.FollowLine.Y1), QPoint(doc.FollowLine.X2, doc.FollowLine.Y2)).normalized());
    for (const GuideLine* line : {&doc.Temp, &doc.Temp2})
        if (line->Visible)
            add(QRectF(QPointF(line->X1, line->Y1), QPointF(line->X2, line->Y2)).normalized().toAlignedRect());
    return area;
}
