/*
 * Moves bitmaps between the clipboard and the active document. Copy and Cut send the floating
 * selection through platform_.clipboard. Paste and Paste Special first read the clipboard into the
 * shared ClipBoardTemp through loadClipboard, turn it into a Surface and then empty ClipBoardTemp
 * again. Paste floats the bitmap as a new selection inside a picture change of the current
 * document, while Paste Special hands it to FileCommands to open as a new window. Failures are
 * reported through platform_.prompts under each command's title.
 */
#include "shell/ClipboardCommands.h"

#include "document/AppState.h"
#include "document/PictureChange.h"
#include "document/frmPaint.h"
#include "platform/Clipboard.h"
#include "platform/Prompts.h"
#include "raster/Picture.h"
#include "raster/Rounding.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/SelectionCommands.h"

#include <QWidget>

#include <algorithm>

namespace {

QString tooLargeText(qint64 width, qint64 height)
{
    // The pixel limit is shown in whole millions: the integer division drops any remainder.
    return QStringLiteral("The picture on the clipboard is too large: %1 x %2 pixels. "
                          "Pictures may have at most %3 pixels on a side and %4 million pixels in all.")
        .arg(width)
        .arg(height)
        .arg(MaxPictureSide)
        .arg(MaxPicturePixels / 1'000'000);
}

QString noMemoryText(qint64 width, qint64 height)
{
    return QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.").arg(width).arg(height);
}

const QString PasteTitle = QStringLiteral("Paste");
const QString PasteSpecialTitle = QStringLiteral("Paste Special");

} // namespace

ClipboardCommands::ClipboardCommands(QMdiArea& area, const AppState& state, const Platform& platform,
                                     FileCommands& files, QImage& clipBoardTemp, QWidget& focusAfterPasteSpecial)
    : area_(area), state_(state), platform_(platform), files_(files), ClipBoardTemp(clipBoardTemp),
      focusAfterPasteSpecial_(focusAfterPasteSpecial)
{
}

void ClipboardCommands::Copy()
{
    frmPaint* window = ActiveDocument(area_);
    if (!window || !window->document().selectionShown())
        return;
    platform_.clipboard->clear();
    platform_.clipboard->setBitmap(window->document().BufferSelected.image());
}

void ClipboardCommands::Cut()
{
    frmPaint* window = ActiveDocument(area_);
    if (!window || !window->document().selectionShown())
        return;
    // Copy checks the same window and selection again and puts the pixels on the clipboard before
    // the selection is cleared away.
    Copy();
    clearFloatingSelection(window->document(), state_.SelColor[1], *platform_.prompts, QStringLiteral("Cut"));
}

bool ClipboardCommands::loadClipboard(const QString& title)
{
    const ClipboardBitmap read = platform_.clipboard->bitmap();
    if (read.outcome == ClipboardBitmap::NoMemory)
        platform_.prompts->showError(title, notEnoughMemoryTo(QStringLiteral("paste this picture")));
    else if (read.outcome == ClipboardBitmap::Unreadable)
        platform_.prompts->showError(title, QStringLiteral("The picture on the clipboard cannot be read."));
    // Any outcome other than Read stops here; outcomes other than NoMemory and Unreadable return
    // false without a message.
    if (read.outcome != ClipboardBitmap::Read)
        return false;
    ClipBoardTemp = read.image;
    if (pictureTooLarge(ClipBoardTemp.width(), ClipBoardTemp.height())) {
        platform_.prompts->showError(title, tooLargeText(ClipBoardTemp.width(), ClipBoardTemp.height()));
        // Drops the oversized bitmap at once so its memory is not held after the refusal.
        ClipBoardTemp = QImage();
        return false;
    }
    return true;
}

void ClipboardCommands::Paste()
{
    frmPaint* window = ActiveDocument(area_);
    if (!window || !loadClipboard(PasteTitle))
        return;
    Surface picture;
    const bool taken = picture.setImage(ClipBoardTemp);
    const QSize bitmap = ClipBoardTemp.size();
    ClipBoardTemp = QImage(); // held only while the paste runs
    Document& doc = window->document();
    const double zoom = doc.GetZoomFactor();

    // The top-left of the canvas's visible part.
    const QPoint canvas = doc.layout().canvasPos;
    OverlayRect marquee;
    // canvasPos is negative on an axis where the canvas is scrolled past the view's edge; for
    // example, canvasPos (-120, 30) gives Left 120 and Top 0.
    marquee.Left = std::max(-canvas.x(), 0);
    marquee.Top = std::max(-canvas.y(), 0);
    // The marquee is sized in view pixels: a 200-pixel-wide bitmap at zoom 150 is 300 wide.
    marquee.Width = toInt32(bitmap.width() * zoom / 100.0);
    marquee.Height = toInt32(bitmap.height() * zoom / 100.0);
    const QRect place = marquee.inImage(zoom);

    // Pixels of what lies under the paste that the image does not reach get the
    // background colour.
    const ColorValue background = state_.SelColor[1];
    Surface pasted(place.width(), place.height(), background);
    Surface under(place.width(), place.height(), background);
    // A size other than the one asked for means a Surface could not get its memory; the check
    // comes before beginPictureChange, so a failure leaves the document untouched.
    if (!taken || pasted.size() != place.size() || under.size() != place.size()) {
        platform_.prompts->showError(PasteTitle, noMemoryText(bitmap.width(), bitmap.height()));
        return;
    }
    if (!beginPictureChange(doc, doc.Buffer, platform_.prompts, PasteTitle))
        return;

    doc.RenderView(); // a selection floating now stays in the image
    // Only the part of the bitmap that fits place is copied; any rest of pasted keeps the
    // background colour.
    Surface::BitBlt(pasted, 0, 0, place.width(), place.height(), picture, 0, 0);
    Surface::BitBlt(under, 0, 0, place.width(), place.height(), doc.Buffer, place.left(), place.top());

    doc.floatSelection(place.topLeft(), pasted, under);
    doc.Dirty = true;
    doc.RenderView();
    endPictureChange(doc, platform_.prompts, PasteTitle);
}

void ClipboardCommands::PasteSpecial()
{
    if (!ActiveDocument(area_) || !loadClipboard(PasteSpecialTitle))
        return;
    Surface picture;
    const bool taken = picture.setImage(ClipBoardTemp);
    const QSize bitmap = ClipBoardTemp.size();
    ClipBoardTemp = QImage();
    if (!taken) {
        platform_.prompts->showError(PasteSpecialTitle, noMemoryText(bitmap.width(), bitmap.height()));
        return;
    }
    // An empty path leaves the new document without a file, so a later Save asks for one.
    frmPaint* window = files_.createDocument(QStringLiteral("Untitled"), picture, QString());
    // Its picture exists nowhere else: closing it asks first.
    window->document().Dirty = true;
    focusAfterPasteSpecial_.setFocus();
}
