#pragma once

#include "raster/ColorValue.h"

struct AppState;
class Document;
class QMdiArea;

// Takes the undo snapshot of the image, fills the floating selection with the colour,
// stamps it into the image and drops it; what lay under it is not put back. Marks the
// document changed. Does nothing while no selection is shown.
void clearFloatingSelection(Document& doc, ColorValue background);

// Select All and Clear Selection of the Edit menu; each acts on the document area's
// current window and does nothing when there is none.
class SelectionCommands {
public:
    SelectionCommands(QMdiArea& area, const AppState& state) : area_(area), state_(state) {}

    // Lifts the whole image into a floating selection with the background colour under
    // it. Takes no undo snapshot and changes no pixel.
    void SelectAll();
    // clearFloatingSelection with the background colour.
    void ClearSelection();

private:
    QMdiArea& area_;
    const AppState& state_;
};
