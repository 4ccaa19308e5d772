#include "document/Document.h"

#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A share of a scroll range to move to, or nothing when the bar stays.
std::optional<double> usableFraction(double fraction)
{
    if (std::isnan(fraction) || fraction < 0.0)
        return std::nullopt;
    return std::min(fraction, 1.0);
}

void placeOverlay(OverlayRect& overlay, const QRect& imageRect, int k)
{
    overlay.Left = imageRect.left() * k;
    overlay.Top = imageRect.top() * k;
    overlay.Width = imageRect.width() * k;
    overlay.Height = imageRect.height() * k;
}

} // namespace

Document::Document() = default;

void Document::setName(const QString& name)
{
    name_ = name;
    if (view_)
        view_->captionChanged();
}

QString Document::Caption() const
{
    return name_ + QStringLiteral(" - ") + QString::number(toInt32(zoom_)) + QLatin1Char('%');
}

void Document::setZoomFactor(double zoom)
{
    zoom_ = std::clamp(zoom, 100.0, 1000.0);
    if (view_)
        view_->captionChanged();
}

int Document::zoomScale() const
{
    return std::max(toInt32(zoom_ / 100.0), 1);
}

QSize Document::canvasInnerSize() const
{
    const int k = zoomScale();
    return QSize(Buffer.width() * k, Buffer.height() * k);
}

QSize Document::canvasOuterSize() const
{
    return canvasInnerSize() + QSize(2, 2);
}

Surface& Document::EditTarget()
{
    return selectionShown() ? static_cast<Surface&>(BufferSelected) : Buffer;
}

Document::SelectionPlace Document::selectionPlace() const
{
    return {selectionShown(), QPoint(BufferSelected.Left, BufferSelected.Top),
            QPoint(SelectedBack.Left, SelectedBack.Top)};
}

void Document::setSelectionPlace(const SelectionPlace& place)
{
    SelectArea.Visible = place.shown;
    BufferSelected.Left = place.selected.x();
    BufferSelected.Top = place.selected.y();
    SelectedBack.Left = place.under.x();
    SelectedBack.Top = place.under.y();
}

bool Document::readyToChange(Surface& target)
{
    return Buffer.ownPixels() && target.ownPixels();
}

void Document::TakeUndoSnapshot()
{
    undoImage_.take();
    undoSelected_.take();
    undoUnder_.take();
    undoPlace_ = selectionPlace();
    hasSnapshot_ = true;
    undoLossTold_ = false;
    UndoSnapshotDue = false;
}

bool Document::undoLost() const
{
    return hasSnapshot_ && (undoImage_.lost() || undoSelected_.lost() || undoUnder_.lost());
}

bool Document::takeUndoLoss()
{
    if (!undoLost() || undoLossTold_)
        return false;
    undoLossTold_ = true;
    return true;
}

bool Document::exchangeSnapshots()
{
    if (!undoImage_.exchange())
        return false;
    if (!undoSelected_.exchange()) {
        undoImage_.exchange();
        return false;
    }
    if (!undoUnder_.exchange()) {
        undoSelected_.exchange();
        undoImage_.exchange();
        return false;
    }
    return true;
}

bool Document::ApplyUndo()
{
    if (!hasSnapshot_ || undoLost() || !exchangeSnapshots())
        return false;
    const SelectionPlace shown = selectionPlace();
    setSelectionPlace(undoPlace_);
    // A picture that came back whole may share its pixels, and the stamp below writes them.
    if (selectionShown() && !Buffer.ownPixels()) {
        setSelectionPlace(shown);
        exchangeSnapshots();
        return false;
    }
    undoPlace_ = shown;
    placeMarquees();
    Dirty = true;
    RenderView();
    return true;
}

void Document::RenderView()
{
    if (selectionShown())
        Surface::BitBlt(Buffer, BufferSelected.Left, BufferSelected.Top, BufferSelected.width(),
                        BufferSelected.height(), BufferSelected, 0, 0);
    showCanvas();
}

void Document::RefreshCanvas()
{
    if (layout_.canvasOuter != canvasOuterSize())
        showCanvas();
    else if (view_)
        view_->showOverlays();
}

void Document::RealignZoom(double horizontalFraction, double verticalFraction)
{
    runLayout();
    if (const auto f = usableFraction(horizontalFraction))
        hValue_ = toInt32(layout_.h.maximum * *f);
    if (const auto f = usableFraction(verticalFraction))
        vValue_ = toInt32(layout_.v.maximum * *f);
    runLayout();
    // While the button is held on the canvas the zoom cannot change and the tool in hand
    // owns the marquees (one being marked, or moved from where the drag started), so
    // scrolling leaves them as they are.
    if (!MouseIsDown)
        placeMarquees();
    showCanvas();
}

void Document::setViewGeometry(QSize client, int hBarHeight, int vBarWidth)
{
    client_ = client;
    hBarHeight_ = hBarHeight;
    vBarWidth_ = vBarWidth;
    runLayout();
    if (view_)
        view_->showCanvas();
}

void Document::scrollTo(int hValue, int vValue)
{
    hValue_ = hValue;
    vValue_ = vValue;
    RealignZoom(-1.0, -1.0);
}

void Document::runLayout()
{
    layout_ = layoutDocument(LayoutInput{client_, hBarHeight_, vBarWidth_, canvasOuterSize(), hValue_, vValue_});
    hValue_ = layout_.hValue;
    vValue_ = layout_.vValue;
}

// A shown selection marquee goes where the selection's pixels are, and settles there. The
// crop marquee shows only while it is being marked and stays as the drag left it.
void Document::placeMarquees()
{
    if (selectionShown()) {
        fitMarqueeToSelection();
        SelectionLeft = SelectArea.Left;
        SelectionTop = SelectArea.Top;
    }
}

void Document::fitMarqueeToSelection()
{
    placeOverlay(SelectArea, BufferSelected.rect(), zoomScale());
}

// Marking, floating and dropping a selection report it themselves; a repaint reports it too,
// for what changes the selection without them (Undo, which swaps it back).
void Document::showCanvas()
{
    if (layout_.canvasOuter != canvasOuterSize())
        runLayout();
    if (view_)
        view_->showCanvas();
    reportSelection();
}

void Document::reportSelection()
{
    if (selectionShown() == reportedSelection_)
        return;
    reportedSelection_ = selectionShown();
    if (view_)
        view_->selectionChanged();
}

void Document::markSelection()
{
    markingSelection_ = true;
    reportSelection();
}

void Document::dropSelection()
{
    SelectArea.Visible = false;
    markingSelection_ = false;
    reportSelection();
}

QRect OverlayRect::inImage(double zoom) const
{
    const double toImage = 100.0 / zoom;
    return QRect(toInt32(Left * toImage), toInt32(Top * toImage), toInt32(Width * toImage), toInt32(Height * toImage));
}

void Document::floatSelection(QPoint place, const Surface& pixels, const Surface& under)
{
    SelectArea.Visible = true;
    BufferSelected.takePixels(pixels);
    BufferSelected.Left = place.x();
    BufferSelected.Top = place.y();
    SelectedBack.takePixels(under);
    SelectedBack.BackColor = under.BackColor;
    SelectedBack.Left = place.x();
    SelectedBack.Top = place.y();
    fitMarqueeToSelection();
    SelectionLeft = SelectArea.Left;
    SelectionTop = SelectArea.Top;
    markingSelection_ = false;
    reportSelection();
}
