#pragma once

#include "platform/Platform.h"

#include <QImage>

struct AppState;
class FileCommands;
class QMdiArea;
class QWidget;

// Cut, Copy, Paste and Paste Special of the Edit menu: bitmaps to and from the
// clipboard. Each acts on the document area's current window and does nothing when
// there is none.
class ClipboardCommands {
public:
    // clipBoardTemp receives the clipboard's bitmap while a paste runs; Paste Special
    // opens its document through `files` and then gives the focus to `focusAfterPasteSpecial`.
    ClipboardCommands(QMdiArea& area, const AppState& state, const Platform& platform, FileCommands& files,
                      QImage& clipBoardTemp, QWidget& focusAfterPasteSpecial);

    // Copy puts the floating selection's pixels on the clipboard. Cut does the same, then
    // clears the selection to the background colour and drops it, undoably. Both do
    // nothing while no selection is shown.
    void Cut();
    void Copy();
    // The clipboard's bitmap floats as a new selection at the top-left of the visible
    // part of the canvas, over what it covers; a selection floating before stays in the
    // image. Takes no undo snapshot.
    void Paste();
    // The clipboard's bitmap opens as a new image, "Untitled", marked changed.
    void PasteSpecial();

private:
    // Loads the clipboard's bitmap into ClipBoardTemp; false when there is none, or it cannot
    // be read, the memory to read it cannot be had or it is larger than a picture may be (then
    // the user is told, under `title`).
    bool loadClipboard(const QString& title);

    QMdiArea& area_;
    const AppState& state_;
    Platform platform_;
    FileCommands& files_;
    QImage& ClipBoardTemp;
    QWidget& focusAfterPasteSpecial_;
};
