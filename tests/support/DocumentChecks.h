/*
 * Collects every disagreement between a document window's widgets and its Document into one list,
 * so a single call reports all the faults at once. documentFault checks the image size, the zoom
 * and the title first. It then checks the canvas size and position, the viewport and both scroll
 * bars against the CanvasLayout. After that it checks that no held button or drag overlay is left,
 * then the floating selection through checkSelection, then the text box. The helpers only append
 * to the list or format rectangles and sizes for its messages.
 */
#pragma once

// What must hold for a document window between two user actions (no button held on its
// canvas): its canvas is its image at its zoom, laid out as the document says, and no
// overlay of a finished drag is left on it. An empty text when all holds, else what does not.

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"

#include "document/TextInputEdit.h"
#include <QScrollBar>
#include <QStringList>

#include <cstdlib>

namespace documentchecks {

inline QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

inline void checkScrollBar(QStringList& faults, const char* name, const QScrollBar& bar, const ScrollRange& range,
                           int value)
{
    // The bar's range is compared with the layout and its value with the document's scroll value.
    // Any mismatch adds one message that names all six numbers.
    if (bar.minimum() != range.minimum || bar.maximum() != range.maximum || bar.value() != value)
        faults << QStringLiteral("%1 is %2..%3 at %4, the layout says %5..%6 at %7")
                      .arg(QLatin1String(name))
                      .arg(bar.minimum())
                      .arg(bar.maximum())
                      .arg(bar.value())
                      .arg(range.minimum)
                      .arg(range.maximum)
                      .arg(value);
}

// The floating selection: its two surfaces alike, its marquee over its pixels (to within
// the rounding of one image pixel).
inline void checkSelection(QStringList& faults, const Document& doc)
{
    // With no selection shown, neither surface is looked at.
    if (!doc.selectionShown())
        return;
    const PlacedSurface& selected = doc.BufferSelected;
    const PlacedSurface& under = doc.SelectedBack;
    if (selected.width() <= 0 || selected.height() <= 0)
        faults << QStringLiteral("a selection is shown with no pixels");
    if (under.rect() != selected.rect())
        faults << QStringLiteral("what lies under the selection is %1, the selection %2")
                      .arg(rectText(under.rect()), rectText(selected.rect()));
    const int k = doc.zoomScale();
    const QRect marquee = doc.SelectArea.rect();
    // The selection's place and size are in image pixels, and multiplying by k gives canvas
    // pixels. At k=3, a selection at 10,4 of 5x2 covers 30,12 15x6 on the canvas.
    const QRect pixels(selected.Left * k, selected.Top * k, selected.width() * k, selected.height() * k);
    // Each edge and extent may differ by up to k canvas pixels, that is one image pixel. At k=3 a
    // marquee left of 33 against pixels at 30 passes, but 34 fails.
    const auto near = [k](int a, int b) { return std::abs(a - b) <= k; };
    if (!near(marquee.left(), pixels.left()) || !near(marquee.top(), pixels.top())
        || !near(marquee.width(), pixels.width()) || !near(marquee.height(), pixels.height()))
        faults << QStringLiteral("the marquee %1 is not over the selection's pixels %2 (canvas pixels)")
                      .arg(rectText(marquee), rectText(pixels));
}

inline QString documentFault(const frmPaint& window)
{
    QStringList faults;
    const Document& doc = window.document();
    const QSize image = doc.Buffer.size();
    if (image.width() <= 0 || image.height() <= 0)
        faults << QStringLiteral("the image is %1").arg(sizeText(image));

    const double zoom = doc.GetZoomFactor();
    const int k = doc.zoomScale();
    // The zoom must be exactly k times 100. At k=3, 300 passes but 250 is reported, and k outside
    // 1..10 is reported as well.
    if (zoom != k * 100.0 || k < 1 || k > 10)
        faults << QStringLiteral("the zoom is %1").arg(zoom);
    if (window.windowTitle() != literalWindowTitle(doc.Caption()))
        faults << QStringLiteral("the title is \"%1\", the caption \"%2\"").arg(window.windowTitle(), doc.Caption());

    // The canvas is the image at its zoom inside a 1-pixel border, where the layout puts it.
    const QSize canvas = image * k + QSize(2 * PaintCanvas::BorderWidth, 2 * PaintCanvas::BorderWidth);
    const CanvasLayout& layout = doc.layout();
    // The widget and the layout are each checked against the size worked out from the image. A
    // layout that agrees with a wrong widget is therefore still caught. At k=2 a 300x200 image
    // needs 600x400 plus the border on both sides.
    if (window.PaintArea->size() != canvas)
        faults << QStringLiteral("the canvas is %1 for a %2 image at %3%")
                      .arg(sizeText(window.PaintArea->size()), sizeText(image))
                      .arg(zoom);
    if (layout.canvasOuter != canvas)
        faults << QStringLiteral("the layout is for a %1 canvas, the image needs %2")
                      .arg(sizeText(layout.canvasOuter), sizeText(canvas));
    if (window.PaintArea->pos() != layout.canvasPos)
        faults << QStringLiteral("the canvas stands at %1,%2, the layout says %3,%4")
                      .arg(window.PaintArea->x())
                      .arg(window.PaintArea->y())
                      .arg(layout.canvasPos.x())
                      .arg(layout.canvasPos.y());
    if (window.Back->geometry() != layout.back)
        faults << QStringLiteral("the viewport is %1, the layout says %2")
                      .arg(rectText(window.Back->geometry()), rectText(layout.back));
    // The value comes from the document and the range from the layout, so each bar must match
    // both.
    checkScrollBar(faults, "the horizontal bar", *window.HScroll1, layout.h, doc.hScrollValue());
    checkScrollBar(faults, "the vertical bar", *window.VScroll1, layout.v, doc.vScrollValue());

    // Between actions no button is held and nothing of a drag is left over the canvas.
    if (doc.MouseIsDown)
        faults << QStringLiteral("the document takes the left button as still held");
    if (window.PaintArea->buttonHeld())
        faults << QStringLiteral("the canvas takes a button as still held");
    const std::pair<const char*, bool> overlays[] = {
        {"rectangle outline", doc.DrawBox.Visible}, {"oval outline", doc.DrawCircle.Visible},
        {"line guide", doc.FollowLine.Visible},     {"crop rectangle", doc.CropArea.Visible},
        {"gradient guide", doc.Temp.Visible},       {"second gradient guide", doc.Temp2.Visible},
    };
    // Each overlay's Visible flag is paired with a name for the message. Any flag still set
    // between actions is a fault.
    for (const auto& [name, visible] : overlays)
        if (visible)
            faults << QStringLiteral("the %1 is still shown").arg(QLatin1String(name));
    checkSelection(faults, doc);

    // isVisibleTo the canvas ignores whether the canvas itself is on screen. Only the text box's
    // own shown or hidden state is compared with the model flag.
    if (doc.TextInput.Visible != window.TextInput->isVisibleTo(window.PaintArea))
        faults << QStringLiteral("the text box is %1 but its widget is %2")
                      .arg(QLatin1String(doc.TextInput.Visible ? "shown" : "hidden"),
                           QLatin1String(doc.TextInput.Visible ? "hidden" : "shown"));
    // The text is compared only while the box is shown.
    if (doc.TextInput.Visible && window.TextInput->toPlainText() != doc.TextInput.Text)
        faults << QStringLiteral("the text box shows \"%1\", the document holds \"%2\"")
                      .arg(window.TextInput->toPlainText(), doc.TextInput.Text);
    // With no faults the joined text is empty, which is the all-holds answer.
    return faults.join(QStringLiteral("; "));
}

} // namespace documentchecks

using documentchecks::documentFault;
