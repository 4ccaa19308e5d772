#include "shell/ImageCommands.h"

#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"

namespace {

// The changed pixels are the document's news: mark it changed and show it.
void finish(Document& doc)
{
    doc.Dirty = true;
    doc.RenderView();
}

} // namespace

void ImageCommands::FlipHorizontal()
{
    if (frmPaint* window = ActiveDocument(area_)) {
        Document& doc = window->document();
        doc.EditTarget().flipHorizontal();
        finish(doc);
    }
}

void ImageCommands::FlipVertical()
{
    if (frmPaint* window = ActiveDocument(area_)) {
        Document& doc = window->document();
        doc.EditTarget().flipVertical();
        finish(doc);
    }
}

void ImageCommands::InvertImage()
{
    if (frmPaint* window = ActiveDocument(area_)) {
        Document& doc = window->document();
        doc.TakeUndoSnapshot();
        doc.EditTarget().invert();
        finish(doc);
    }
}
