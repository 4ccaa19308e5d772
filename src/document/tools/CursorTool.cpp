#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/tools/ToolCases.h"
#include "raster/Rounding.h"

namespace {

// What lay under the selection goes back into the image at the selection's place.
void putBack(Document& doc)
{
    const PlacedSurface& selected = doc.BufferSelected;
    Surface::BitBlt(doc.Buffer, selected.Left, selected.Top, selected.width(), selected.height(),
                    doc.SelectedBack, 0, 0);
}

// The image under the selection's place is kept, to be put back when the selection leaves.
void saveUnder(Document& doc)
{
    const PlacedSurface& selected = doc.BufferSelected;
    Surface::BitBlt(doc.SelectedBack, 0, 0, selected.width(), selected.height(), doc.Buffer,
                    selected.Left, selected.Top);
}

} // namespace

// Drags a floating selection by the whole image pixels the pointer crossed since the press,
// wherever the press was, from the place it settled at before the press: any number of drags
// at any zoom moves it by exactly the pixels the pointer crossed. The marquee shows on the
// selection's pixels; the release settles them there. Without a selection it does nothing.
void CursorTool(const ToolCall& call)
{
    Document& doc = call.doc;
    if (!doc.selectionShown())
        return;
    const double k = doc.zoomScale();
    const QPoint settled(toInt32(doc.SelectionLeft / k), toInt32(doc.SelectionTop / k));
    const QPoint place = settled + QPoint(call.X, call.Y) - doc.PressPixel;

    putBack(doc);
    doc.BufferSelected.Left = doc.SelectedBack.Left = place.x();
    doc.BufferSelected.Top = doc.SelectedBack.Top = place.y();
    doc.fitMarqueeToSelection();
    if (!call.ButtonHeld) {
        doc.SelectionLeft = doc.SelectArea.Left;
        doc.SelectionTop = doc.SelectArea.Top;
    }
    saveUnder(doc);
    doc.RenderView();
}
