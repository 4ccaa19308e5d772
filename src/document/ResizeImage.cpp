#include "document/ResizeImage.h"

#include "document/Document.h"

bool ResizeImage(Document& doc, int width, int height)
{
    const Surface old = doc.Buffer; // shares the pixels until Buffer is written
    if (!doc.Buffer.resize(width, height))
        return false;
    Surface::StretchBlt(doc.Buffer, 0, 0, width, height, old, 0, 0, old.width(), old.height());
    doc.Dirty = true;
    doc.RenderView();
    return true;
}
