#include "document/ResizeImage.h"

#include "document/Document.h"

bool ResizeImage(Document& doc, int width, int height)
{
    {
        Surface resized(width, height, doc.Buffer.BackColor);
        if (resized.size() != QSize(width, height))
            return false;
        Surface::StretchBlt(resized, 0, 0, width, height, doc.Buffer, 0, 0, doc.Buffer.width(), doc.Buffer.height());
        doc.TakeUndoSnapshot();
        doc.Buffer.takePixels(resized);
    }
    // The image alone holds the new pixels now: a floating selection is stamped into them
    // without a copy.
    doc.Dirty = true;
    doc.RenderView();
    return true;
}
