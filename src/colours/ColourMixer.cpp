/*
 * Builds the mixer panel on the right bar and converts between a channel value and the pixel
 * position of its thumb. The three value labels are where the channel values live: channel parses
 * a label's text, setChannel writes it, mixedColor combines the three, and FillColorBars reads
 * them to redraw every bar. Each thumb's exact left edge is kept in thumbLeft_ while its widget
 * stands at that edge rounded, so small drags add up without losing fractions.
 */
#include "colours/ColourMixer.h"

#include "colours/Gradients.h"
#include "raster/Rounding.h"
#include "widgets/SurfaceWidget.h"
#include "widgets/ValueLabel.h"

#include <QImage>
#include <QLabel>

namespace ColorBarScale {
// Example: 128 gives 128 / 255 * 101 + 12 - 4.5, about 58.2.
double ThumbLeftFor(int value)
{
    return value / 255.0 * Width + Left - ThumbWidth / 2;
}

int ValueAtThumb(double left)
{
    // The guard measures from the bar's left with the half thumb width rounded, while the value
    // below uses the exact 7.5; an offset that is not positive gives 0. Above it the scale is 256
    // over 101 pixels, so a left edge of 58 gives 50.5 / 101 * 256 = 128.
    const auto offset = static_cast<float>(left - (Left - toInt32(ThumbWidth / 2)));
    if (offset > 0.0f)
        return toInt32((left - (Left - ThumbWidth / 2)) / Width * 256);
    return 0;
}

int DraggedThumbLeft(double left, double dx)
{
    // The bounds are exact (7.5 and 108.5); a result past either is replaced by that bound
    // rounded, so a left edge of 100 dragged by 20 gives 120, which is held at the upper bound.
    const auto lower = static_cast<float>(Left - ThumbWidth / 2);
    const auto upper = static_cast<float>(Left + Width - ThumbWidth / 2);
    int c = toInt32(left + dx);
    if (lower > static_cast<float>(c))
        c = toInt32(lower);
    if (upper < static_cast<float>(c))
        c = toInt32(upper);
    return c;
}
}

namespace {
QLabel* valueLabel(QWidget* panel, int i)
{
    // Each label sits in the row of its bar, 24 pixels apart.
    QLabel* label = makeValueLabel(panel, QStringLiteral("lblColor(%1)").arg(i), QRect(120, 60 + 24 * i, 22, 17),
                                   Qt::AlignRight, QStringLiteral("0"));
    label->setIndent(1); // three digits fit inside the frame
    return label;
}
}

ColourMixer::ColourMixer(QWidget* rightBar)
{
    swatchesBg_ = new QWidget(rightBar);
    swatchesBg_->setObjectName(QStringLiteral("SwatchesBg"));
    swatchesBg_->setGeometry(4, 128, 145, 133);

    auto* caption = new QLabel(QStringLiteral("Color:"), swatchesBg_);
    caption->setObjectName(QStringLiteral("Label1(0)"));
    caption->setGeometry(0, 0, 73, 13);

    // The foreground's box lies over the background's.
    colorBlend_[1] = new SurfaceWidget(swatchesBg_, QStringLiteral("ColorBlend(1)"), QRect(68, 28, 41, 21),
                                       SystemColor::Window, SurfaceBorder::Flat);
    colorBlend_[0] = new SurfaceWidget(swatchesBg_, QStringLiteral("ColorBlend(0)"), QRect(36, 16, 41, 21),
                                       RGB(0, 0, 0), SurfaceBorder::Flat);

    const std::array<QString, 3> names{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
    const QImage thumb(QStringLiteral(":/icons/color-thumb.png"));
    for (int i = 0; i < 3; ++i) {
        const int top = 64 + 24 * i;
        auto* name = new QLabel(names[i], swatchesBg_);
        name->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        name->move(0, top - 2);
        name->adjustSize();

        colorBar_[i] = new SurfaceWidget(swatchesBg_, QStringLiteral("ColorBar(%1)").arg(i), QRect(12, top, 101, 9),
                                         SystemColor::ButtonFace, SurfaceBorder::Sunken);
        colorScroll_[i] = new SurfaceWidget(swatchesBg_, QStringLiteral("ColorScroll(%1)").arg(i),
                                            QRect(12, top + 12, 9, 5), SystemColor::ButtonFace);
        colorScroll_[i]->setPicture(thumb);
        // Starts at the bar's left, matching the thumb widget's design position of 12, until a
        // caller places it.
        thumbLeft_[i] = ColorBarScale::Left;
        lblColor_[i] = valueLabel(swatchesBg_, i);
    }
}

int ColourMixer::channel(int i) const
{
    return lblColor_.at(i)->text().toInt();
}

void ColourMixer::setChannel(int i, int value)
{
    lblColor_.at(i)->setText(QString::number(value));
}

ColorValue ColourMixer::mixedColor() const
{
    return RGB(channel(0), channel(1), channel(2));
}

void ColourMixer::setColorScrollLeft(int i, double left)
{
    thumbLeft_.at(i) = left;
    SurfaceWidget& thumb = *colorScroll_.at(i);
    thumb.move(toInt32(left), thumb.y());
}

void ColourMixer::FillColorBars()
{
    const int r = channel(0);
    const int g = channel(1);
    const int b = channel(2);
    FillGradient(colorBar_[0]->surface(), RGB(0, g, b), RGB(255, g, b));
    FillGradient(colorBar_[1]->surface(), RGB(r, 0, b), RGB(r, 255, b));
    FillGradient(colorBar_[2]->surface(), RGB(r, g, 0), RGB(r, g, 255));
}
