#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QMdiArea;

// The document area's arrangements, numbered as the Window menu's commands ask for them.
enum class Arrangement { Cascade = 0, TileHorizontal = 1, TileVertical = 2 };

// The places of `count` windows tiled over an area of `area`, first window first.
// Tile Vertical sets the windows side by side in columns: floor(sqrt(count)) rows of
// count / rows columns, the windows left over going one each into the last columns, so
// two or three windows stand side by side and four make a square. Tile Horizontal is
// the same turned on its side: the windows lie one above the other in rows. The widths
// of the columns (heights of the rows) differ by at most one pixel and fill the area
// exactly. Empty for a count below 1 or an arrangement that is no tiling.
QList<QRect> TileRects(QSize area, int count, Arrangement how);

// Arranges the area's document windows. Cascade is the area's own; the tilings place
// the shown windows that are not minimised, topmost first, restoring maximised ones.
void Arrange(QMdiArea& area, Arrangement how);
