#pragma once

#include "document/ToolFeedback.h"

class ColourPanel;
class QLabel;
class frmControls;

// The main window's side of what the canvas reports: the status read-outs, the
// magnifier bar's zoom label, the eyedropper bar's colour read-out, the colour it picked,
// the gradient bar's angle read-out and the tool pointers.
class MainToolFeedback final : public ToolFeedback {
public:
    MainToolFeedback(QLabel& lblCoords, QLabel& lblArea, frmControls& controls, ColourPanel& colours);

    void setCoords(const QString& text) override;
    void setArea(const QString& text) override;
    void setZoomText(const QString& text) override;
    void setPickedColor(ColorValue color, const QString& red, const QString& green,
                        const QString& blue) override;
    void setAngleText(const QString& text, Qt::Alignment alignment) override;
    void colorsChanged() override;
    QCursor toolCursor(int tool) const override;
    SurfaceFont textFont() const override;

private:
    QLabel& lblCoords_;
    QLabel& lblArea_;
    frmControls& controls_;
    ColourPanel& colours_;
};
