#pragma once

#include <QString>

class frmMain;

// Runs the filter program fileName of the program's filters folder on the edit target of
// the active document (the floating selection while one is shown, else the image).
// The target is written as a 24-bit bitmap into a private temporary folder, the program
// gets that file's path as its one argument and the main window takes no input until the
// program has ended; then the file is read back into the target, whose size stays (the
// result lies at its top left, on the target's background colour where it does not reach),
// and the folder is removed. A changed target is undoable and marks the document changed.
// When the program cannot be found or started, crashes, or leaves no readable picture,
// the target stays as it was and the user is told. Does nothing when no document is open.
void ApplyFilter(frmMain& main, const QString& fileName);

// Choosing a filter item runs its program; opening the Filters menu enables the filter
// items while a document is open and disables them otherwise.
void connectFilterItems(frmMain& main);
