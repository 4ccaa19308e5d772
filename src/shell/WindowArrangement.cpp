/*
 * Computes and applies the Window menu's tile and cascade layouts. TileRects and CascadeRects are
 * pure geometry over a size. Arrange collects the shown, unminimised sub-windows back to front,
 * restores maximised ones and sets each window's geometry from a list that has one rectangle per
 * window.
 */
#include "shell/WindowArrangement.h"

#include "shell/CaptionWidth.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// Columns of windows over `area`: width and height as given, x along the columns.
QList<QRect> columns(QSize area, int count)
{
    int rows = 1;
    // rows becomes floor(sqrt(count)): 5 windows stop at 2 rows, since 3 x 3 exceeds 5.
    while ((rows + 1) * (rows + 1) <= count)
        ++rows;
    // Then 5 windows give 2 columns with 1 left over, so the last column holds 3.
    const int columnCount = count / rows;
    const int leftOver = count - rows * columnCount; // below rows, so below columnCount
    QList<QRect> places;
    places.reserve(count);
    // 64-bit products keep c times the width from overflowing; negative sizes count as zero.
    const qint64 w = std::max(area.width(), 0);
    const qint64 h = std::max(area.height(), 0);
    for (int c = 0; c < columnCount; ++c) {
        const int inColumn = rows + (c >= columnCount - leftOver ? 1 : 0);
        // Edges come from integer division: 100 pixels in 3 columns split at 33 and 66, giving
        // widths 33, 33 and 34.
        const int left = int(c * w / columnCount);
        const int right = int((c + 1) * w / columnCount);
        for (int r = 0; r < inColumn; ++r) {
            const int top = int(r * h / inColumn);
            const int bottom = int((r + 1) * h / inColumn);
            places.append(QRect(left, top, right - left, bottom - top));
        }
    }
    return places;
}

} // namespace

QList<QRect> TileRects(QSize area, int count, Arrangement how)
{
    if (count < 1 || how == Arrangement::Cascade)
        return {};
    if (how == Arrangement::TileVertical)
        return columns(area, count);
    QList<QRect> places = columns(area.transposed(), count);
    for (QRect& place : places)
        place = QRect(place.y(), place.x(), place.height(), place.width());
    return places;
}

QList<QRect> CascadeRects(QSize area, const QList<QSize>& wanted, int step, QSize least)
{
    const int room = std::max(std::min(area.width() - least.width(), area.height() - least.height()), 0);
    // Example: area 800 x 600, least 200 x 100 and step 30 give room 500 and 17 places, so the
    // 18th window starts again at the corner. A step of 0 or less puts every window at the corner.
    const int placesInTurn = step > 0 ? room / step + 1 : 1;
    QList<QRect> places;
    places.reserve(wanted.size());
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const int offset = int(i % placesInTurn) * step;
        const QPoint corner(offset, offset);
        const QSize left(std::max(area.width() - offset, 0), std::max(area.height() - offset, 0));
        places.append(QRect(corner, wanted[i].boundedTo(left)));
    }
    return places;
}

namespace {

// The windows an arrangement places, from the back to the front.
QList<QMdiSubWindow*> arrangedWindows(const QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder))
        if (!window->isHidden() && !window->isMinimized())
            windows.append(window);
    return windows;
}

QList<QRect> cascadePlaces(const QList<QMdiSubWindow*>& windows, QSize area)
{
    if (windows.isEmpty())
        return {};
    QList<QSize> wanted;
    for (const QMdiSubWindow* window : windows)
        wanted.append(preferredWindowSize(*window));
    // The title bar with the frame above it: what a window leaves in sight of the one behind.
    const QMdiSubWindow& first = *windows.first();
    // Falls back to the minimum size hint's height when the sub-window holds no widget.
    const int step = first.widget() ? first.widget()->geometry().top() : first.minimumSizeHint().height();
    return CascadeRects(area, wanted, step, first.minimumSizeHint());
}

} // namespace

void Arrange(QMdiArea& area, Arrangement how)
{
    QList<QMdiSubWindow*> windows = arrangedWindows(area);
    for (QMdiSubWindow* window : windows)
        if (window->isMaximized())
            window->showNormal();
    const QSize room = area.viewport()->size();
    QList<QRect> places;
    if (how == Arrangement::Cascade) {
        places = cascadePlaces(windows, room);
    } else {
        // Reversed because StackingOrder lists the windows back to front.
        std::reverse(windows.begin(), windows.end()); // topmost first
        places = TileRects(room, int(windows.size()), how);
    }
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(places[i]);
}
