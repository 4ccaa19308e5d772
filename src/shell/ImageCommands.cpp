/*
 * Each Image menu command names a Surface member that changes pixels in place, and
 * changeEditTarget runs it on the active document's edit target between beginPictureChange and
 * endPictureChange.
 */
#include "shell/ImageCommands.h"

#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"

void ImageCommands::FlipHorizontal()
{
    changeEditTarget(QStringLiteral("Flip Horizontal"), false, &Surface::flipHorizontal);
}

void ImageCommands::FlipVertical()
{
    changeEditTarget(QStringLiteral("Flip Vertical"), false, &Surface::flipVertical);
}

void ImageCommands::InvertImage()
{
    changeEditTarget(QStringLiteral("Invert Image"), true, &Surface::invert);
}

// The changed pixels are the document's news: it is marked changed and shown.
void ImageCommands::changeEditTarget(const QString& title, bool takeSnapshot, void (Surface::*change)())
{
    frmPaint* window = ActiveDocument(area_);
    if (!window)
        return;
    Document& doc = window->document();
    Surface& target = doc.EditTarget();
    // When the change is refused, nothing is touched and no snapshot is taken.
    if (!beginPictureChange(doc, target, &prompts_, title))
        return;
    // The snapshot comes before the change, so Undo restores the earlier pixels.
    if (takeSnapshot)
        doc.TakeUndoSnapshot();
    (target.*change)();
    doc.Dirty = true;
    doc.RenderView();
    endPictureChange(doc, &prompts_, title);
}
