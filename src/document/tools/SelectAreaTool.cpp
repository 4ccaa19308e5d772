#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "document/tools/RubberBand.h"
#include "document/tools/ToolCases.h"
#include "raster/Rounding.h"

namespace {

void deselect(Document& doc)
{
    doc.SelectArea.Visible = false;
    doc.RefreshCanvas();
}

// The marquee's rectangle becomes the floating selection: its pixels are copied out of the
// image, what lies under it becomes the background colour, and the marquee stays. The image
// is not touched: the hole shows once the selection moves away.
void lift(Document& doc, ColorValue background, double zoom)
{
    const OverlayRect& marquee = doc.SelectArea;
    const double toImage = 100.0 / zoom;
    const int left = toInt32(marquee.Left * toImage);
    const int top = toInt32(marquee.Top * toImage);
    const int width = toInt32(marquee.Width * toImage);
    const int height = toInt32(marquee.Height * toImage);
    if (width <= 0 || height <= 0 || !doc.BufferSelected.resize(width, height)
        || !doc.SelectedBack.resize(width, height)) {
        deselect(doc);
        return;
    }

    PlacedSurface& selected = doc.BufferSelected;
    selected.Cls();
    selected.Left = left;
    selected.Top = top;
    Surface::BitBlt(selected, 0, 0, width, height, doc.Buffer, left, top);

    PlacedSurface& back = doc.SelectedBack;
    back.Left = left;
    back.Top = top;
    back.BackColor = background;
    back.Cls();

    doc.SelectionLeft = marquee.Left;
    doc.SelectionTop = marquee.Top;
    doc.selectionReplaced();
}

} // namespace

// While held, a marquee from the press point to the pointer; at the release after a drag the
// marked rectangle is lifted into a floating selection, after a click the marquee goes. A
// selection already floating stays in the image as it was last shown.
void SelectAreaTool(const ToolCall& call)
{
    Document& doc = call.doc;
    doc.CropArea.Visible = false;
    if (call.ButtonHeld) {
        stretchRubberBand(doc.SelectArea, doc, call.X, call.Y, call.Zoom);
        doc.RefreshCanvas();
        return;
    }
    if (!draggedFromPress(doc, call.X, call.Y)) {
        deselect(doc);
        return;
    }
    lift(doc, call.state.SelColor[1], call.Zoom);
}
