/*
 * Keeps a Surface the size of the widget's inside, paints it inset by the border width and draws
 * the border around it. Before drawing, painting or changing the colour or picture, followSize
 * brings the surface to the current inner size, keeping what was drawn and laying the picture only
 * on newly uncovered area. Setting the colour or the picture clears: the surface is filled with
 * the colour and the picture is drawn over all of it.
 */
#include "widgets/SurfaceWidget.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {
int widthOf(SurfaceBorder border)
{
    switch (border) {
    case SurfaceBorder::None: return 0;
    case SurfaceBorder::Flat: return 1;
    case SurfaceBorder::Sunken: return 2;
    }
    // Reached only for a value outside the enum.
    return 0;
}
}

SurfaceWidget::SurfaceWidget(QWidget* parent, const QString& name, const QRect& outer,
                             ColorValue backColor, SurfaceBorder border)
    : QWidget(parent), border_(border)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int b = widthOf(border);
    // Clamped at zero: a Sunken widget 3 pixels wide gets a surface 0 wide, not -1.
    surface_ = Surface(std::max(outer.width() - 2 * b, 0), std::max(outer.height() - 2 * b, 0), backColor);
    setGeometry(outer);
}

Surface& SurfaceWidget::surface()
{
    // The repaint is queued before the caller draws, since the drawing happens after this returns.
    followSize();
    update();
    return surface_;
}

const Surface& SurfaceWidget::surface() const { return surface_; }
int SurfaceWidget::ScaleWidth() const { return std::max(width() - 2 * widthOf(border_), 0); }
int SurfaceWidget::ScaleHeight() const { return std::max(height() - 2 * widthOf(border_), 0); }
int SurfaceWidget::borderWidth() const { return widthOf(border_); }
ColorValue SurfaceWidget::BackColor() const { return surface_.BackColor; }
const QImage& SurfaceWidget::picture() const { return picture_; }

void SurfaceWidget::setBackColor(ColorValue color)
{
    followSize();
    surface_.BackColor = color;
    clear();
}

void SurfaceWidget::setPicture(const QImage& picture)
{
    followSize();
    picture_ = picture;
    clear();
}

void SurfaceWidget::clear()
{
    surface_.Cls();
    paintPicture(QRect(QPoint(0, 0), surface_.size()));
    update();
}

void SurfaceWidget::paintPicture(const QRect& area)
{
    if (picture_.isNull() || area.isEmpty())
        return;
    // The picture always sits at (0, 0); the clip keeps this pass inside the area.
    QPainter painter(&surface_.imageForWriting());
    painter.setClipRect(area);
    painter.drawImage(0, 0, picture_);
}

void SurfaceWidget::resizeEvent(QResizeEvent*)
{
    followSize();
}

// A hidden widget gets its resize event only when shown; the surface follows the
// widget's size whenever it is used.
void SurfaceWidget::followSize()
{
    const QSize old = surface_.size();
    const QSize inner(ScaleWidth(), ScaleHeight());
    if (inner == old)
        return;
    // What was drawn stays; the new area shows the background and the picture.
    surface_.resize(inner.width(), inner.height());
    // Only what the resize uncovered gets the picture: growing 100 x 50 to 120 x 60 covers the
    // right strip 20 wide and the bottom strip 10 high; a shrink leaves the region empty.
    const QRegion grown = QRegion(QRect(QPoint(0, 0), inner)) - QRegion(QRect(QPoint(0, 0), old));
    for (const QRect& r : grown)
        paintPicture(r);
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    followSize();
    QPainter painter(this);
    const int b = widthOf(border_);
    painter.drawImage(b, b, surface_.image());
    if (border_ == SurfaceBorder::Flat) {
        painter.setPen(toQColor(SystemColor::WindowText));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    } else if (border_ == SurfaceBorder::Sunken) {
        // Outer ring: shadow top and left, highlight bottom and right; inner ring: dark grey top
        // and left, button face bottom and right.
        const int r = width() - 1;
        const int bottom = height() - 1;
        painter.setPen(toQColor(SystemColor::ButtonShadow));
        painter.drawLine(0, 0, r - 1, 0);
        painter.drawLine(0, 0, 0, bottom - 1);
        painter.setPen(toQColor(SystemColor::Highlight3D));
        painter.drawLine(0, bottom, r, bottom);
        painter.drawLine(r, 0, r, bottom);
        painter.setPen(toQColor(RGB(64, 64, 64)));
        painter.drawLine(1, 1, r - 2, 1);
        painter.drawLine(1, 1, 1, bottom - 2);
        painter.setPen(toQColor(SystemColor::ButtonFace));
        painter.drawLine(1, bottom - 1, r - 1, bottom - 1);
        painter.drawLine(r - 1, 1, r - 1, bottom - 1);
    }
}
