#pragma once

#include "raster/ColorValue.h"

#include <QDialog>
#include <QEvent>
#include <QPointF>

#include <array>

struct AppState;
class ColourPanel;
class QLabel;
class QPushButton;
class SurfaceWidget;

// The colour picker: a hue strip ColorMap and a field ColorSel of that hue's colours.
// A press or drag on the field picks the colour under the markers; it shows at once in
// NewColor, the three channel labels and the active document's drawing and text colours.
// OK writes it into the colour box AppState::ColorPickTarget and runs the colour-change
// sequence; Cancel, Escape and the close box only hide the dialog.
//
// Made at its first opening and then only hidden, so hue, field, markers and the picked
// colour stay for the whole run. Window-modal over its parent while shown.
class frmColor : public QDialog {
    Q_OBJECT
public:
    frmColor(AppState& state, ColourPanel& colours, QWidget* parent);

    // Shows the dialog without blocking, to edit colour box Index (0 foreground, 1 background).
    void Open(int Index);

    QLabel& lblTitle() { return *lblTitle_; }
    SurfaceWidget& ColorSel() { return *colorSel_; }
    SurfaceWidget& ColorMap() { return *colorMap_; }
    SurfaceWidget& NewColor() { return *newColor_; }
    SurfaceWidget& OldColor() { return *oldColor_; }
    QLabel& lblRGB(int i) { return *lblRGB_.at(i); }
    QPushButton& Command1(int Index) { return *command1_.at(Index); } // 1 OK, 0 Cancel
    QWidget& SelObject(int i) { return *selObject_.at(i); }
    QWidget& Line1() { return *line1_; }
    // The hue marker's row on the strip.
    float Line1Y() const { return line1Y_; }

    // Every way out (OK, Cancel, Escape, the close box) ends here: the dialog hides, and
    // after OK the picked colour goes into the target colour box.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void DrawColorField(ColorValue hue);
    void PickColor(float X, float Y);
    void placeHueMarker(float y);
    ColorValue hueUnderMarker() const;
    void ColorSel_Mouse(QEvent::Type type, float X, float Y);
    void ColorMap_Mouse(QEvent::Type type, float Y);

    AppState& state_;
    ColourPanel& colours_;
    QLabel* lblTitle_;
    SurfaceWidget* colorSel_;
    SurfaceWidget* colorMap_;
    SurfaceWidget* newColor_;
    SurfaceWidget* oldColor_;
    std::array<QLabel*, 3> lblRGB_{};
    std::array<QPushButton*, 2> command1_{};
    std::array<QWidget*, 2> selObject_{};
    QWidget* line1_;
    float line1Y_ = 0.0f;
    QPointF markerCentre_{-14.0, 118.0}; // the markers' centre, out of sight until a pick
    bool loaded_ = false;
    bool MapDragging = false;
    bool SelDragging = false;
};
