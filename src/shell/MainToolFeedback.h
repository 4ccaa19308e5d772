#pragma once

#include "document/ToolFeedback.h"

class ColourPanel;
class Prompts;
class QLabel;
class frmControls;

// The main window's side of what the canvas reports: the status read-outs, the
// magnifier bar's zoom label, the eyedropper bar's colour read-out, the colour it picked,
// the gradient bar's angle read-out, the tool pointers and the program's message boxes.
class MainToolFeedback final : public ToolFeedback {
public:
    MainToolFeedback(QLabel& lblCoords, QLabel& lblArea, frmControls& controls, ColourPanel& colours,
                     Prompts* prompts);

    void setCoords(const QString& text) override;
    void setArea(const QString& text) override;
    void setZoomText(const QString& text) override;
    void setPickedColor(ColorValue color, const QString& red, const QString& green,
                        const QString& blue) override;
    void setAngleText(const QString& text, Qt::Alignment alignment) override;
    void colorsChanged() override;
    QCursor toolCursor(int tool) const override;
    SurfaceFont textFont() const override;
    Prompts* prompts() const override { return prompts_; }

private:
    QLabel& lblCoords_;
    QLabel& lblArea_;
    frmControls& controls_;
    ColourPanel& colours_;
    Prompts* prompts_;
};
