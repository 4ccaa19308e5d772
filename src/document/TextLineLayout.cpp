/*
 * Places each block of the editor's document on a fixed grid. layOut gives block n one unwrapped
 * line whose top is n times the pitch and whose baseline sits baseline pixels below that top, and
 * it records the size used by documentSize and the bounding rects. Each text change and each new
 * grid redoes the whole layout. draw paints every block inside the clip with its selections and
 * cursor, and hitTest maps a point back to a grid row and a character.
 */
#include "document/TextLineLayout.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The text cursor's place inside `block` (preedit text included), or -1 when it is elsewhere.
int cursorInBlock(const QAbstractTextDocumentLayout::PaintContext& context, const QTextBlock& block)
{
    const QTextLayout& layout = *block.layout();
    // A position below -1 is read as an offset into the preedit text; e.g. -5 gives the preedit's
    // start in the block plus 3.
    if (context.cursorPosition < -1) // in the input method's preedit text
        return layout.preeditAreaText().isEmpty() ? -1 : layout.preeditAreaPosition() - (context.cursorPosition + 2);
    const int offset = context.cursorPosition - block.position();
    // Offsets 0 to length - 1 count, and a block's length includes its end-of-block position, so a
    // cursor after the last character still shows.
    return context.cursorPosition >= 0 && offset >= 0 && offset < block.length() ? offset : -1;
}

// The parts of `block` the selections cover, in the selections' formats.
QList<QTextLayout::FormatRange> selectionsInBlock(const QAbstractTextDocumentLayout::PaintContext& context,
                                                  const QTextBlock& block)
{
    QList<QTextLayout::FormatRange> ranges;
    for (const QAbstractTextDocumentLayout::Selection& selection : context.selections) {
        // The selection is clipped to the block; e.g. a selection 3..20 over a block at position
        // 10 of length 6 gives 0..6, and one that ends before the block yields from >= to and is
        // skipped.
        const int from = std::max(selection.cursor.selectionStart() - block.position(), 0);
        const int to = std::min(selection.cursor.selectionEnd() - block.position(), block.length());
        if (from < to)
            ranges.append({from, to - from, selection.format});
    }
    return ranges;
}

} // namespace

TextLineLayout::TextLineLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

void TextLineLayout::setLineGrid(int pitch, int baseline)
{
    // A pitch below 1 becomes 1, so hitTest never divides by zero.
    pitch = std::max(pitch, 1);
    // An unchanged grid skips the layout and both of its signals.
    if (pitch == pitch_ && baseline == baseline_)
        return;
    pitch_ = pitch;
    baseline_ = baseline;
    layOut();
}

void TextLineLayout::documentChanged(int, int, int)
{
    layOut(); // a box holds a few short lines: all of them are laid out again
}

void TextLineLayout::layOut()
{
    // Wrapping is turned off whatever the document's option says; with the huge line width below,
    // a block's text stays on one line.
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    qreal widest = 0;
    qreal bottom = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout& layout = *block.layout();
        // Tops come from the block number alone, not from the font's height: block 2 at pitch 18
        // starts at 36.
        const qreal top = static_cast<qreal>(block.blockNumber()) * pitch_;
        layout.setTextOption(option);
        layout.setPosition(QPointF(0, top));
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(static_cast<qreal>(INT_MAX));
            // The line moves up by its ascent so its baseline lands on the grid; e.g. baseline 14
            // and ascent 12 put the line's top 2 pixels below the row's top.
            line.setPosition(QPointF(0, baseline_ - line.ascent()));
            widest = std::max(widest, line.naturalTextWidth());
            // The value left after the loop is the last line's baseline plus its descent, which
            // becomes the document's height.
            bottom = top + baseline_ + line.descent();
        }
        layout.endLayout();
    }
    // The extra width leaves room for the cursor after the widest line.
    size_ = QSizeF(widest + cursorWidth(), bottom);
    // Both signals go out after every layout, whether or not anything changed.
    emit documentSizeChanged(size_);
    emit update();
}

int TextLineLayout::cursorWidth() const
{
    bool ok = false;
    // An integer property named cursorWidth on this object sets the width; without a readable one,
    // the cursor is one pixel wide.
    const int width = property("cursorWidth").toInt(&ok);
    return ok ? width : 1;
}

void TextLineLayout::draw(QPainter* painter, const PaintContext& context)
{
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // With a valid clip, blocks whose grid row misses it are skipped.
        if (context.clip.isValid() && !blockBoundingRect(block).intersects(context.clip))
            continue;
        QTextLayout& layout = *block.layout();
        // Each layout already carries its block's position, so no further offset is given.
        layout.draw(painter, QPointF(), selectionsInBlock(context, block), context.clip);
        const int cursor = cursorInBlock(context, block);
        if (cursor >= 0)
            layout.drawCursor(painter, QPointF(), cursor, cursorWidth());
    }
    painter->restore();
}

int TextLineLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    const int count = document()->blockCount();
    // The row is the point's height divided by the pitch, rounded down: y 40 at pitch 18 is row 2.
    const auto row = static_cast<int>(std::floor(point.y() / pitch_));
    // A fuzzy hit clamps rows above or below the text to the first or last block; an exact hit
    // outside them finds nothing.
    if (accuracy == Qt::ExactHit && (row < 0 || row >= count))
        return -1;
    const QTextBlock block = document()->findBlockByNumber(std::clamp(row, 0, count - 1));
    const QTextLayout& layout = *block.layout();
    if (layout.lineCount() == 0)
        return block.position();
    const QTextLine line = layout.lineAt(0);
    if (accuracy == Qt::ExactHit && (point.x() < 0 || point.x() > line.naturalTextWidth()))
        return -1;
    // Only the block's first line is consulted, because layOut gives each block one line.
    return block.position() + line.xToCursor(point.x());
}

QSizeF TextLineLayout::documentSize() const
{
    return size_;
}

QRectF TextLineLayout::frameBoundingRect(QTextFrame*) const
{
    return QRectF(QPointF(), size_);
}

QRectF TextLineLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid())
        return {};
    // Each block's rect spans the full text width and one pitch, starting at its layout's
    // position.
    return QRectF(block.layout()->position(), QSizeF(size_.width(), pitch_));
}
