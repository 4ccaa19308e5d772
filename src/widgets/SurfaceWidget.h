#pragma once

#include "raster/Surface.h"

#include <QImage>
#include <QWidget>

enum class SurfaceBorder {
    None,   // the surface fills the widget
    Flat,   // a 1-pixel line around it
    Sunken, // a 2-pixel 3-D edge around it
};

// A picture box: a widget that shows a Surface whose drawings persist until the
// background colour is set again. An optional background picture lies under the
// drawings (transparent pixels of the picture show the background colour).
// The widget's geometry is its outer size; the surface is the inner size.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(QWidget* parent, const QString& name, const QRect& outer,
                  ColorValue backColor = 0xFFFFFF, SurfaceBorder border = SurfaceBorder::None);

    // For drawing: the caller draws into it and the widget repaints.
    Surface& surface();
    const Surface& surface() const;

    // The inner size in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;
    int borderWidth() const;

    ColorValue BackColor() const;
    // Fills the surface with the colour and shows the picture again: earlier
    // drawings are erased.
    void setBackColor(ColorValue color);
    // The background picture, drawn at (0, 0) under later drawings; erases them.
    void setPicture(const QImage& picture);
    const QImage& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followSize();
    void clear();
    void paintPicture(const QRect& area);

    Surface surface_;
    QImage picture_;
    SurfaceBorder border_;
};
