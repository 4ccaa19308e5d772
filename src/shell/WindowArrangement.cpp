#include "shell/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// Columns of windows over `area`: width and height as given, x along the columns.
QList<QRect> columns(QSize area, int count)
{
    int rows = 1;
    while ((rows + 1) * (rows + 1) <= count)
        ++rows;
    const int columnCount = count / rows;
    const int leftOver = count - rows * columnCount; // below rows, so below columnCount
    QList<QRect> places;
    places.reserve(count);
    const qint64 w = std::max(area.width(), 0);
    const qint64 h = std::max(area.height(), 0);
    for (int c = 0; c < columnCount; ++c) {
        const int inColumn = rows + (c >= columnCount - leftOver ? 1 : 0);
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

void Arrange(QMdiArea& area, Arrangement how)
{
    if (how == Arrangement::Cascade) {
        area.cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (!(*it)->isHidden() && !(*it)->isMinimized())
            windows.append(*it);
    const QList<QRect> places = TileRects(area.viewport()->size(), int(windows.size()), how);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
    }
}
