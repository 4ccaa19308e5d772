#include "shell/SelectionCommands.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/frmPaint.h"
#include "raster/Rounding.h"
#include "shell/ActiveDocument.h"

QRect marqueeInImage(const OverlayRect& marquee, double zoom)
{
    const double toImage = 100.0 / zoom;
    return QRect(toInt32(marquee.Left * toImage), toInt32(marquee.Top * toImage), toInt32(marquee.Width * toImage),
                 toInt32(marquee.Height * toImage));
}

void clearFloatingSelection(Document& doc, ColorValue background)
{
    if (!doc.selectionShown())
        return;
    doc.RenderView(); // the image as the user sees it goes into the snapshot
    doc.TakeUndoSnapshot(SnapshotSource::Image);
    doc.BufferSelected.BackColor = background;
    doc.BufferSelected.Cls();
    doc.RenderView();
    doc.SelectArea.Visible = false;
    doc.RefreshCanvas();
    doc.Dirty = true;
}

void SelectionCommands::SelectAll()
{
    frmPaint* window = ActiveDocument(area_);
    if (!window)
        return;
    Document& doc = window->document();
    const double zoom = doc.GetZoomFactor();

    OverlayRect marquee;
    marquee.Width = doc.canvasInnerSize().width();
    marquee.Height = doc.canvasInnerSize().height();
    const QRect place = marqueeInImage(marquee, zoom);

    Surface lifted(place.width(), place.height());
    const Surface under(place.width(), place.height(), state_.SelColor[1]);
    if (lifted.size() != place.size() || under.size() != place.size())
        return; // no memory for a copy of the image
    Surface::BitBlt(lifted, 0, 0, place.width(), place.height(), doc.Buffer, place.left(), place.top());

    doc.SelectArea.Left = marquee.Left;
    doc.SelectArea.Top = marquee.Top;
    doc.SelectArea.Width = marquee.Width;
    doc.SelectArea.Height = marquee.Height;
    doc.BufferSelected.image() = lifted.image();
    doc.BufferSelected.Left = place.left();
    doc.BufferSelected.Top = place.top();
    doc.SelectedBack.image() = under.image();
    doc.SelectedBack.BackColor = state_.SelColor[1];
    doc.SelectedBack.Left = place.left();
    doc.SelectedBack.Top = place.top();
    doc.SelectionLeft = 0;
    doc.SelectionTop = 0;
    doc.SelectArea.Visible = true;
    doc.selectionReplaced();
    doc.RefreshCanvas(); // shows the marquee; no pixel changed
}

void SelectionCommands::ClearSelection()
{
    if (frmPaint* window = ActiveDocument(area_))
        clearFloatingSelection(window->document(), state_.SelColor[1]);
}
