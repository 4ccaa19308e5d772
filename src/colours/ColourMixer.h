#pragma once

#include "raster/ColorValue.h"

#include <array>

class QLabel;
class QWidget;
class SurfaceWidget;

// Where a channel bar and its thumb lie on the mixer panel, in pixels.
namespace ColorBarScale {
inline constexpr double Left = 12.0;      // ColorBar(i).Left
inline constexpr double Width = 101.0;    // ColorBar(i).Width
inline constexpr double ThumbWidth = 9.0; // ColorScroll(i).Width

// The thumb's left edge for a channel value: its centre stands over the bar at the
// fraction value / 255 of the bar's width (7.5 for 0, 108.5 for 255). Not rounded.
double ThumbLeftFor(int value);
// The channel value a thumb at that left edge shows while it is dragged: 0 at 8 or
// less, 128 at 58, 255 at 108.
int ValueAtThumb(double left);
// The thumb's next left edge when it is dragged by dx pixels from `left`: a whole
// pixel within 8..108.
int DraggedThumbLeft(double left, double dx);
}

// The colour mixer panel SwatchesBg on the right bar: the boxes ColorBlend(0..1) that
// show the two colours the mixer can edit, and for red, green and blue a bar ColorBar(i)
// with its thumb ColorScroll(i) underneath and its value label lblColor(i).
// The labels hold the three channel values.
class ColourMixer {
public:
    explicit ColourMixer(QWidget* rightBar);

    QWidget& SwatchesBg() { return *swatchesBg_; }
    SurfaceWidget& ColorBlend(int i) { return *colorBlend_.at(i); }
    SurfaceWidget& ColorBar(int i) { return *colorBar_.at(i); }
    SurfaceWidget& ColorScroll(int i) { return *colorScroll_.at(i); }
    QLabel& lblColor(int i) { return *lblColor_.at(i); }

    // The value lblColor(i) shows.
    int channel(int i) const;
    void setChannel(int i, int value);
    // The three values as a colour.
    ColorValue mixedColor() const;

    // The thumb's left edge as last set, unrounded; the widget stands at it rounded.
    double ColorScrollLeft(int i) const { return thumbLeft_.at(i); }
    void setColorScrollLeft(int i, double left);

    // Each bar shows the range of its channel with the other two held.
    void FillColorBars();

private:
    QWidget* swatchesBg_;
    std::array<SurfaceWidget*, 2> colorBlend_{};
    std::array<SurfaceWidget*, 3> colorBar_{};
    std::array<SurfaceWidget*, 3> colorScroll_{};
    std::array<QLabel*, 3> lblColor_{};
    std::array<double, 3> thumbLeft_{};
};
