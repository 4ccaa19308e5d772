#pragma once

#include <QDialog>

struct AppState;
class Prompts;
class QLineEdit;
class SurfaceWidget;
class SwatchPanel;

// The New Swatch dialog: adds the foreground colour to the palette under the name typed
// and rewrites the swatch file. Window-modal over its parent and deleted when it closes;
// OK, Enter, Cancel, Escape and the close box all end in AddSwatch.
class frmNewSwatch : public QDialog {
    Q_OBJECT
public:
    frmNewSwatch(const AppState& state, SwatchPanel& swatches, Prompts& prompts, QWidget* parent);

    SurfaceWidget& SwatchColor() { return *swatchColor_; }
    QLineEdit& txtSwatch() { return *txtSwatch_; }

    // 0 adds the swatch (unless the name is empty) and closes; any other index only closes.
    void AddSwatch(int Index);

    void accept() override;
    void reject() override;

private:
    const AppState& state_;
    SwatchPanel& swatches_;
    Prompts& prompts_;
    SurfaceWidget* swatchColor_;
    QLineEdit* txtSwatch_;
};
