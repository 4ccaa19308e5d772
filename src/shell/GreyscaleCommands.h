#pragma once

#include "document/Greyscale.h"

class frmMain;

// Make Greyscale on the edit target of the main window's active document, with the
// progress display up meanwhile; Undo brings the pixels back. Does nothing when no
// document is open. Checked for its memory (beginPictureChange).
class GreyscaleCommands {
public:
    explicit GreyscaleCommands(frmMain& main) : main_(main) {}

    void Greyscale(GreyscaleScheme scheme);

private:
    frmMain& main_;
};
