/*
 * Carries out the Edit menu's selection commands on the active document. clearFloatingSelection
 * fills and drops the floating selection inside a checked picture change. SelectAll lifts the
 * canvas's inner area into a new floating selection, leaving both the image and the undo history
 * untouched.
 */
#include "shell/SelectionCommands.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "platform/Prompts.h"
#include "raster/Rounding.h"
#include "shell/ActiveDocument.h"

void clearFloatingSelection(Document& doc, ColorValue background, Prompts& prompts, const QString& title)
{
    // A refused change returns before the snapshot, so nothing is written.
    if (!doc.selectionShown() || !beginPictureChange(doc, doc.Buffer, &prompts, title))
        return;
    doc.RenderView(); // the image as the user sees it goes into the snapshot
    doc.TakeUndoSnapshot();
    // Only the image is written, so pixels the selection shares with the clipboard need no copy.
    doc.Buffer.fillRect(doc.BufferSelected.rect(), background);
    doc.dropSelection();
    // Rendered again after the fill so the view shows the filled image without the selection.
    doc.RenderView();
    doc.Dirty = true;
    endPictureChange(doc, &prompts, title);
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
    // The canvas's inner area converted to image coordinates at the current zoom.
    const QRect place = marquee.inImage(zoom);

    Surface lifted(place.width(), place.height());
    Surface under(place.width(), place.height(), state_.SelColor[1]);
    // A Surface that did not come out at the asked size is taken as a lack of memory, and the
    // document is left as it was.
    if (lifted.size() != place.size() || under.size() != place.size()) {
        prompts_.showError(QStringLiteral("Select All"), notEnoughMemoryTo(QStringLiteral("select the whole picture")));
        return;
    }
    Surface::BitBlt(lifted, 0, 0, place.width(), place.height(), doc.Buffer, place.left(), place.top());

    doc.floatSelection(place.topLeft(), lifted, under);
    doc.RefreshCanvas(); // shows the marquee; no pixel changed
}

void SelectionCommands::ClearSelection()
{
    if (frmPaint* window = ActiveDocument(area_))
        clearFloatingSelection(window->document(), state_.SelColor[1], prompts_, QStringLiteral("Clear Selection"));
}
