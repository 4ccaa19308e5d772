/*
 * A widget that paints the font list's entries and turns pointer input into hover, click and
 * scroll actions on its frmFonts owner. Layout and names are read from list_ on each event. A
 * paint covers only the entries that meet the dirty rectangle. Moves highlight through
 * HighlightFont. A press stores its entry in pressedEntry_, and the release selects that entry
 * only if it lands on the same one. Wheel events go to the list's scroll bar.
 */
#include "options/FontScroll.h"

#include "document/TextBox.h"
#include "options/frmFonts.h"
#include "raster/ColorValue.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The pixel under the pointer.
QPoint pixelAt(const QPointF& position)
{
    // Flooring rather than truncating sends a position just above the widget, such as y -0.5, to
    // pixel -1, which entryAt rejects instead of taking it as entry 0.
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}
}

FontScroll::FontScroll(frmFonts& list, QWidget* parent) : QWidget(parent), list_(list)
{
    setObjectName(QStringLiteral("FontScroll"));
    // Tracking lets moves without a button reach mouseMoveEvent, so hovering highlights entries.
    setMouseTracking(true);
    // paintEvent fills the whole dirty rectangle itself, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FontScroll::updateEntry(int i)
{
    const FontListLayout& layout = list_.layout();
    if (i < 0 || i >= layout.count)
        return;
    // The separator below the rows is left out of the repaint, since its colour does not depend on
    // the hover.
    update(QRect(0, layout.nameTop(i), width(), FontListLayout::NameRowHeight + layout.previewHeight));
}

void FontScroll::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, toQColor(SystemColor::Window));
    const FontListLayout& layout = list_.layout();
    if (layout.count <= 0)
        return;
    // With entryHeight 34, a dirty rectangle from row 40 to row 100 repaints entries 1 and 2;
    // bottom() is the last row inside the rectangle.
    const int first = std::max(area.top() / layout.entryHeight(), 0);
    const int last = std::min(area.bottom() / layout.entryHeight(), layout.count - 1);
    for (int i = first; i <= last; ++i)
        paintEntry(painter, i);
}

// Name row, preview row and the separator under them.
void FontScroll::paintEntry(QPainter& painter, int i)
{
    const FontListLayout& layout = list_.layout();
    const bool lit = i == list_.HoverIndex;
    const QColor back = toQColor(lit ? SystemColor::ActiveTitle : SystemColor::Window);
    const QColor text = toQColor(lit ? SystemColor::TitleText : SystemColor::WindowText);
    // The leading space pads the name from the left edge in both rows.
    const QString caption = QLatin1Char(' ') + list_.ListFonts().at(i);

    const QRect nameRow(0, layout.nameTop(i), width(), FontListLayout::NameRowHeight);
    const QRect previewRow(0, layout.previewTop(i), width(), layout.previewHeight);
    painter.fillRect(nameRow, back);
    painter.fillRect(previewRow, back);
    painter.setPen(text);

    painter.setFont(font());
    painter.drawText(nameRow, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);

    SurfaceFont preview;
    preview.name = list_.ListFonts().at(i);
    preview.size = frmFonts::PreviewPointSize;
    // The clip and the preview font are restored afterwards, so a tall preview font cannot spill
    // into the next entry.
    painter.save();
    painter.setClipRect(previewRow);
    painter.setFont(screenFont(preview, logicalDpiY()));
    painter.drawText(previewRow, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    painter.restore();

    // QRect's bottom is its last row, so the separator lies at previewTop + previewHeight, the
    // extra pixel that entryHeight counts.
    painter.fillRect(QRect(0, previewRow.bottom() + 1, width(), 1), toQColor(SystemColor::WindowText));
}

void FontScroll::mouseMoveEvent(QMouseEvent* event)
{
    const int i = list_.layout().entryAt(pixelAt(event->position()).y());
    // Over a separator or past the list nothing changes, so the last highlighted entry stays lit.
    if (i >= 0)
        list_.HighlightFont(i);
}

void FontScroll::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressedEntry_ = list_.layout().entryAt(pixelAt(event->position()).y());
}

// A click: the left button goes down and up on the same entry.
void FontScroll::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = pressedEntry_;
    // Cleared before the tests, so a later release with no press of its own cannot reuse this
    // entry.
    pressedEntry_ = -1;
    // Only where the frame shows the list: the rest of it lies hidden above and below.
    const QPoint at = pixelAt(event->position());
    const bool inside = parentWidget()->rect().contains(mapToParent(at));
    if (inside && pressed >= 0 && list_.layout().entryAt(at.y()) == pressed)
        list_.SelectFont(pressed);
}

// The wheel scrolls the list as it would over the scroll bar.
void FontScroll::wheelEvent(QWheelEvent* event)
{
    QScrollBar& bar = list_.VScroll1();
    if (bar.isHidden()) {
        event->ignore();
        return;
    }
    // The same event object is handed to the bar, so whether it counts as accepted is left to the
    // bar.
    QCoreApplication::sendEvent(&bar, event);
}
