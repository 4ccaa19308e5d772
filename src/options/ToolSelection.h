#pragma once

#include <QList>

#include <functional>

struct AppState;
class QWidget;
class ToolButtons;
class frmControls;
class frmPaint;

// Selecting the current tool and the three style choices: the choice and the group's
// pressed flag in AppState, the buttons' looks, the shown option bar, the place of the
// pointer read-out and what the tool change does to the documents. Clicks on the
// tool and style buttons come here.
class ToolSelection {
public:
    ToolSelection(AppState& state, ToolButtons& tools, frmControls& controls, QWidget& topBar, QWidget& coordsInfo);

    // The document a tool change reaches: the main window's active document, or null
    // when none is open.
    void setActiveDocument(std::function<frmPaint*()> activeDocument);
    // Every open document, which a tool change reaches as well.
    void setDocuments(std::function<QList<frmPaint*>()> documents);

    void SelectTool(int Index);
    void SelectShapeStyle(int Index);
    void SelectPenStyle(int Index);
    void SelectLightMode(int Index);

    // Puts the pointer read-out at the top bar's right end, never over the current
    // option bar (also the main window's resize rule).
    void PlaceCoordsInfo();

private:
    void connectButtons();
    int coordsInfoLeft() const;

    AppState& state_;
    ToolButtons& tools_;
    frmControls& controls_;
    QWidget& topBar_;
    QWidget& coordsInfo_;
    std::function<frmPaint*()> activeDocument_;
    std::function<QList<frmPaint*>()> documents_;
};
