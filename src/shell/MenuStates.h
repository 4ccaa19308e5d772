#pragma once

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

// Runs the three rules on the main window's menus each time one of them opens.
void connectMenuStates(frmMain& main);
