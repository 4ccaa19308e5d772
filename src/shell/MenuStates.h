#pragma once

#include <QObject>

class Clipboard;
class QMenu;
class frmMain;
class frmPaint;

// What the File, Edit and Image menus enable as they open. Items are found by their
// object names; one that is not in the menu is passed over. `document` is the active
// document, null when none is open; items no rule names keep their state.

// Save, SaveAs and Close while a document is open.
void File_Click(QMenu& file, const frmPaint* document);

// Cut, Copy and ClearSelection while the document shows a selection; Undo and SelectAll
// while a document is open; Paste and PasteSpecial while a document is open and the
// clipboard holds a bitmap.
void Edit_Click(QMenu& edit, const frmPaint* document, const Clipboard& clipboard);

// FlipHorizontal, FlipVertical, InvertImage, ImageSize and GreyScalemenu while a
// document is open.
void Image_Click(QMenu& image, const frmPaint* document);

// Keeps the main window's File, Edit and Image items current, so that their shortcuts work
// whenever the user can reach them: runs the three rules at once, each time one of the
// menus opens, and whenever what they read changes: the active document, whether it shows
// a selection, and the clipboard's content.
class MenuStates : public QObject {
    Q_OBJECT
public:
    explicit MenuStates(frmMain& main);

    // Runs the three rules on the active document and the clipboard as they are now.
    void refresh();

private:
    // The selection that counts is the active document's: follow it from window to window.
    void followActiveDocument();

    frmMain& main_;
    QMetaObject::Connection selectionWatch_;
};
