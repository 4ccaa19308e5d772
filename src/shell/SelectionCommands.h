#pragma once

#include "raster/ColorValue.h"

#include <QString>

struct AppState;
class Document;
class Prompts;
class QMdiArea;

// Takes the undo snapshot of the image, fills the floating selection's rectangle in the image
// with the colour and drops the selection; what lay under it is not put back. Marks the
// document changed. Does nothing while no selection is shown. The change is checked for its
// memory under `title` (beginPictureChange).
void clearFloatingSelection(Document& doc, ColorValue background, Prompts& prompts, const QString& title);

// Select All and Clear Selection of the Edit menu; each acts on the document area's
// current window and does nothing when there is none.
class SelectionCommands {
public:
    SelectionCommands(QMdiArea& area, const AppState& state, Prompts& prompts)
        : area_(area), state_(state), prompts_(prompts)
    {
    }

    // Lifts the whole image into a floating selection with the background colour under
    // it. Takes no undo snapshot and changes no pixel. Without the memory for the lifted
    // pixels the user is told and nothing changes.
    void SelectAll();
    // clearFloatingSelection with the background colour.
    void ClearSelection();

private:
    QMdiArea& area_;
    const AppState& state_;
    Prompts& prompts_;
};
