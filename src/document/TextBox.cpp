/*
 * Measures and applies the text tool's box. The box's place, size and line grid on the canvas come
 * from the image's font scaled by the zoom, measured with surfaces that have no pixels. ApplyText
 * prints the box's lines into the edit target between beginPictureChange and endPictureChange,
 * then CancelText empties and hides the box.
 */
#include "document/TextBox.h"

#include "document/Document.h"
#include "document/PictureChange.h"

#include <QStringList>

SurfaceFont textInputFont(const SurfaceFont& printFont, double zoom)
{
    SurfaceFont font = printFont;
    // E.g. a zoom of 300 with a 12-point print font gives 36.
    font.size = zoom / 100 * printFont.size;
    return font;
}

QSize lblTextSize(const QString& text, const SurfaceFont& font)
{
    Surface label; // no pixels: it only measures, at 96 DPI
    label.Font = font;
    const QString caption = text + QLatin1Char('M');
    return QSize(label.TextWidth(caption), label.TextHeight(caption));
}

QRect textInputRect(const Document& doc)
{
    const TextBox& box = doc.TextInput;
    // Image coordinates are multiplied by zoomScale to land on the canvas, like the line grid
    // below.
    const int k = doc.zoomScale();
    return QRect(QPoint(box.X * k, box.Y * k),
                 lblTextSize(box.Text, textInputFont(doc.Buffer.Font, doc.GetZoomFactor())));
}

TextLineGrid textInputLineGrid(const Document& doc)
{
    Surface printer; // no pixels: it only measures, at 96 DPI
    printer.Font = doc.Buffer.Font;
    const int k = doc.zoomScale();
    // Measuring an empty string gives the height of one line.
    return {k * printer.TextHeight(QString()) /* one line */, k * printer.TextBaseline()};
}

QFont screenFont(const SurfaceFont& font, double screenDpi)
{
    QFont f = familyFont(font.name);
    // A screen at 192 DPI gets half the point size, which keeps the font's 96-DPI pixel size; a
    // DPI of zero or less counts as 96.
    f.setPointSizeF(font.size * 96.0 / (screenDpi > 0 ? screenDpi : 96.0));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    return f;
}

void ApplyText(Document& doc, Prompts* prompts)
{
    TextBox& box = doc.TextInput;
    if (!box.Visible)
        return;
    const bool intoSelection = doc.selectionShown();
    Surface& target = doc.EditTarget();
    if (!beginPictureChange(doc, target, prompts, ToolMessageTitle))
        return;
    // Inside a floating selection, the box's image position is made relative to the selection;
    // e.g. X 50 over a selection at Left 20 prints at 30.
    const auto left = static_cast<float>(box.X - (intoSelection ? doc.BufferSelected.Left : 0));
    const auto top = static_cast<float>(box.Y - (intoSelection ? doc.BufferSelected.Top : 0));
    target.Font = doc.Buffer.Font;
    target.ForeColor = doc.Buffer.ForeColor;
    target.CurrentY = top;
    // Only CurrentX is reset for each line; CurrentY is set once, before the first line.
    for (const QString& line : box.Text.split(QLatin1Char('\n'))) {
        target.CurrentX = left;
        target.Print(line);
    }
    // An empty box still goes through the change but leaves the document unmarked.
    if (!box.Text.isEmpty())
        doc.Dirty = true;
    CancelText(doc);
    doc.RenderView();
    endPictureChange(doc, prompts, ToolMessageTitle);
}

void CancelText(Document& doc)
{
    doc.TextInput.Text.clear();
    doc.TextInput.Visible = false;
    doc.textInputChanged();
}
