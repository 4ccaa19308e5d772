#pragma once

#include "raster/ColorValue.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

struct AppState;
class ColourMixer;
class frmPaint;
class QPointF;
class QWidget;
class SurfaceWidget;

// The colour controls of the main window: the colour panel ColorsBg on the left bar
// (the foreground and background boxes, the gradient strip and the swap and restore
// buttons) and the mixer panel SwatchesBg on the right bar.
//
// AppState::SelColor holds the two colours; the boxes show them. Whoever changes one of
// them runs ApplyColorChange afterwards.
class ColourPanel : public QObject {
    Q_OBJECT
public:
    ColourPanel(AppState& state, QWidget* leftBar, QWidget* rightBar);
    ~ColourPanel() override;

    SurfaceWidget& ColorsBg() { return *colorsBg_; }
    SurfaceWidget& SelColor(int i) { return *selColor_.at(i); }
    SurfaceWidget& Gradient() { return *gradient_; }
    SurfaceWidget& RestoreColors() { return *restoreColors_; }
    SurfaceWidget& ShiftColors() { return *shiftColors_; }
    ColourMixer& mixer() { return *mixer_; }
    QWidget& SwatchesBg();

    // Where the colours go: the main window's active document, or null when none is open.
    void setActiveDocument(std::function<frmPaint*()> activeDocument);

    // Shows the two colours of AppState in the colour boxes.
    void ShowSelColors();
    // Refreshes the mixer. While a thumb is dragged the dragged channel follows its thumb;
    // otherwise the labels and thumbs show the edited colour. Either way the edited colour
    // becomes the mixer's three values and the bars are redrawn.
    void SetColorBars();
    // The colour box the mixer edits: 0 foreground, 1 background.
    int GetSelectedColor() const;
    // Kept for callers that redraw the mixer's gradients: it has nothing to do.
    void DrawGradients() {}
    // Draws the gradient strip from the foreground to the background colour.
    void DrawGradientScale();
    // Run after a colour box has changed: the mixer takes both colours, the strip is
    // redrawn and the active document gets them.
    void ApplyColorChange();
    // The active document draws with the foreground colour; its text box writes in the
    // foreground on the background colour. With no document open nothing happens.
    void PushColorsToDocument();
    // The active document draws, and its text box writes, in the colour; nothing else
    // changes. With no document open nothing happens.
    void PreviewForeColor(ColorValue color);

    // A thumb is held.
    bool DraggingColorBar() const { return draggedBar_ >= 0; }

signals:
    // A colour box was clicked: the colour picker opens for it.
    void colorBoxClicked(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBlendColors();
    void ColorBlend_Click(int Index);
    void RestoreColors_Click();
    void ShiftColors_Click();
    void Gradient_MouseDown(Qt::MouseButton Button, const QPointF& at);
    void ColorScroll_MouseDown(int Index, double X);
    void ColorScroll_MouseMove(int Index, double X);
    void ColorScroll_MouseUp();
    bool handleClick(QObject* watched);
    bool handleThumb(QObject* watched, QEvent* event);

    AppState& state_;
    SurfaceWidget* colorsBg_;
    std::array<SurfaceWidget*, 2> selColor_{};
    SurfaceWidget* gradient_;
    SurfaceWidget* restoreColors_;
    SurfaceWidget* shiftColors_;
    std::unique_ptr<ColourMixer> mixer_;
    std::function<frmPaint*()> activeDocument_;
    int draggedBar_ = -1; // the thumb held, or -1
    int DragStartX = 0;   // where the pointer held the thumb, in the thumb's pixels
};
