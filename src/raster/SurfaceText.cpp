#include "raster/Surface.h"

#include "raster/Rounding.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

QFont toQFont(const SurfaceFont& font)
{
    QFont f = familyFont(font.name);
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

// The baseline lies a whole number of pixels under the line's top: the painter never places
// glyphs between pixels on its own.
int baselineOffset(const QFontMetricsF& metrics)
{
    return toInt32(metrics.ascent());
}

} // namespace

QFont familyFont(const QString& family)
{
    QFont font;
    font.setFamilies({family});
    return font;
}

void Surface::Print(const QString& text)
{
    const QFontMetricsF metrics = metricsFor(Font, image_);
    const int step = lineHeight(metrics);
    // The line starts at a whole pixel, the current position rounded half to even.
    const std::int64_t left = toInt32(CurrentX);
    const std::int64_t top = toInt32(CurrentY);
    const std::int64_t baseline = top + baselineOffset(metrics);
    // Glyphs may overhang their line a little (italics, accents); a line that cannot reach the
    // picture even so is not handed to the painter.
    const std::int64_t margin = step;
    const std::int64_t right = left + static_cast<std::int64_t>(std::ceil(metrics.horizontalAdvance(text)));
    const bool reaches = left - margin < width() && right + margin >= 0 && top - margin < height()
        && top + step + margin >= 0;
    if (!image_.isNull() && !text.isEmpty() && reaches) {
        rowsAboutToChange(top - margin, top + step + margin);
        QPainter painter(&image_);
        painter.setFont(toQFont(Font));
        painter.setPen(toQColor(ForeColor));
        painter.drawText(QPoint(static_cast<int>(left), static_cast<int>(baseline)), text);
    }
    CurrentY += static_cast<float>(step);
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

int Surface::TextBaseline() const
{
    return baselineOffset(metricsFor(Font, image_));
}
