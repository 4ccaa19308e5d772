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

// The selection goes to the marquee's place, in image pixels.
void followMarquee(Document& doc, double zoom)
{
    const double toImage = 100.0 / zoom;
    const int left = toInt32(doc.SelectArea.Left * toImage);
    const int top = toInt32(doc.SelectArea.Top * toImage);
    doc.BufferSelected.Left = doc.SelectedBack.Left = left;
    doc.BufferSelected.Top = doc.SelectedBack.Top = top;
}

} // namespace

// Drags a floating selection by the pointer's travel since the press, wherever the press
// was; the release settles it where the marquee lies. Without a selection it does nothing.
void CursorTool(const ToolCall& call)
{
    Document& doc = call.doc;
    if (!doc.selectionShown())
        return;
    OverlayRect& marquee = doc.SelectArea;
    if (call.ButtonHeld) {
        // Travel from the press against the place settled before it, so rounding does not
        // build up over a drag.
        const double k = roundHalfEven(call.Zoom / 100.0);
        marquee.Left = toInt32(static_cast<float>(call.X * k - (doc.Buffer.CurrentX * k - doc.SelectionLeft)));
        marquee.Top = toInt32(static_cast<float>(call.Y * k - (doc.Buffer.CurrentY * k - doc.SelectionTop)));
    } else {
        doc.SelectionLeft = marquee.Left;
        doc.SelectionTop = marquee.Top;
    }
    putBack(doc);
    followMarquee(doc, call.Zoom);
    saveUnder(doc);
    doc.RenderView();
}
