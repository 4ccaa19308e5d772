#pragma once

#include <array>

struct AppState;
class QWidget;
class SurfaceWidget;

// The colour controls of the main window: the colour panel ColorsBg on the left bar
// (the foreground and background boxes, the gradient strip and the swap and restore
// buttons) and the mixer panel SwatchesBg on the right bar.
class ColourPanel {
public:
    ColourPanel(AppState& state, QWidget* leftBar, QWidget* rightBar);

    SurfaceWidget& ColorsBg() { return *colorsBg_; }
    SurfaceWidget& SelColor(int i) { return *selColor_.at(i); }
    SurfaceWidget& Gradient() { return *gradient_; }
    SurfaceWidget& RestoreColors() { return *restoreColors_; }
    SurfaceWidget& ShiftColors() { return *shiftColors_; }
    QWidget& SwatchesBg() { return *swatchesBg_; }

    // Shows the two colours of AppState in the colour boxes.
    void ShowSelColors();
    // Refreshes the mixer from the colour box it edits.
    void SetColorBars();
    // Draws the gradient strip from the foreground to the background colour.
    void DrawGradientScale();

private:
    AppState& state_;
    SurfaceWidget* colorsBg_;
    std::array<SurfaceWidget*, 2> selColor_{};
    SurfaceWidget* gradient_;
    SurfaceWidget* restoreColors_;
    SurfaceWidget* shiftColors_;
    QWidget* swatchesBg_;
};
