#pragma once

struct AppState;
class QWidget;
class ToolButtons;
class frmControls;

// Selecting the current tool and the three style choices: the choice in AppState,
// the buttons' looks, the shown option bar and the place of the pointer read-out.
class ToolSelection {
public:
    ToolSelection(AppState& state, ToolButtons& tools, frmControls& controls, QWidget& topBar, QWidget& coordsInfo);

    void SelectTool(int Index);
    void SelectShapeStyle(int Index);
    void SelectPenStyle(int Index);
    void SelectLightMode(int Index);

    // Puts the pointer read-out at the top bar's right end, never over the current
    // option bar (also the main window's resize rule).
    void PlaceCoordsInfo();

private:
    AppState& state_;
    ToolButtons& tools_;
    frmControls& controls_;
    QWidget& topBar_;
    QWidget& coordsInfo_;
};
