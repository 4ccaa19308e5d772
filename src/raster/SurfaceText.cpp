#include "raster/Surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

QFont toQFont(const SurfaceFont& font)
{
    QFont f(font.name);
    f.setPointSizeF(font.size > 0.0 ? font.size : 1.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    return f;
}

// Text is laid out at the surface's 96 DPI; a surface without pixels measures against a
// one-pixel picture of the same resolution.
QFontMetricsF metricsFor(const SurfaceFont& font, const QImage& image)
{
    if (!image.isNull())
        return QFontMetricsF(toQFont(font), &image);
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    return QFontMetricsF(toQFont(font), &probe);
}

// One line of text takes whole pixels.
int lineHeight(const QFontMetricsF& metrics)
{
    return static_cast<int>(std::ceil(metrics.height()));
}

} // namespace

void Surface::Print(const QString& text)
{
    const QFontMetricsF metrics = metricsFor(Font, image_);
    if (!image_.isNull() && !text.isEmpty()) {
        QPainter painter(&image_);
        painter.setFont(toQFont(Font));
        painter.setPen(toQColor(ForeColor));
        painter.drawText(QPointF(CurrentX, CurrentY + metrics.ascent()), text);
    }
    CurrentY += static_cast<float>(lineHeight(metrics));
}

int Surface::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics = metricsFor(Font, image_);
    qreal widest = 0.0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line));
    return static_cast<int>(std::ceil(widest));
}

int Surface::TextHeight(const QString& text) const
{
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return lineHeight(metricsFor(Font, image_)) * static_cast<int>(lines);
}
