#pragma once

#include "options/SliderArithmetic.h"
#include "widgets/SurfaceWidget.h"

#include <functional>

struct AppState;
class frmControls;
class frmPaint;

// The slider pop-up of the numeric options: a borderless child of the main window's
// pop-up layer with a track and a block that any mouse button drags. Every move of the
// block writes the new value into the option setting and its value label at once.
class frmSelector : public SurfaceWidget {
    Q_OBJECT
public:
    frmSelector(QWidget* popupHost, AppState& state);

    SurfaceWidget& ScrollBar() { return *scrollBar_; }
    SurfaceWidget& ScrollBlock() { return *scrollBlock_; }

    // The option bars whose value labels it writes.
    void setControls(frmControls& controls) { controls_ = &controls; }
    // Where the text size goes: the main window's active document, or null when none is open.
    void setActiveDocument(std::function<frmPaint*()> activeDocument);

    // Its load handler: the window starts hidden.
    void Load();

    // The track and block as they stand in the window.
    SliderTrack track() const;

    // Reads the setting at the block's place into the setting being edited and its
    // label; the text size also goes to the active document's text surfaces.
    void CalcPos();

    // The index of the setting being edited, -1 before the first opening.
    int Tag = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTextSize(double size);

    AppState& state_;
    std::function<frmPaint*()> activeDocument_;
    frmControls* controls_ = nullptr;
    SurfaceWidget* scrollBar_;
    SurfaceWidget* scrollBlock_;
    bool Dragging = false;
    int GrabX = 0; // where inside the block the drag took hold
};
