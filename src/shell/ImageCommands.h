#pragma once

#include <QString>

class Prompts;
class QMdiArea;
class Surface;

// The Image menu's flips and inversion; each works on the edit target of the document
// area's current window (the floating selection while one is shown, else the image),
// marks the document changed, redraws it, and does nothing when no document is open. Each
// is checked for its memory under its own title (beginPictureChange).
class ImageCommands {
public:
    ImageCommands(QMdiArea& area, Prompts& prompts) : area_(area), prompts_(prompts) {}

    // Mirror left to right, or top to bottom. They take no undo snapshot, so Undo
    // afterwards goes back to the snapshot taken before them.
    void FlipHorizontal();
    void FlipVertical();
    // Each channel of each pixel becomes 255 minus itself; Undo brings the pixels back.
    void InvertImage();

private:
    void changeEditTarget(const QString& title, bool takeSnapshot, void (Surface::*change)());

    QMdiArea& area_;
    Prompts& prompts_;
};
