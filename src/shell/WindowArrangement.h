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

// The places of windows cascaded over an area of `area`, the window at the back first,
// each wanting the size in `wanted`. Window i lies `step` pixels right of and below window
// i - 1, so every title bar above it stays in sight, and takes its wanted size cut to the
// room left to the area's right and bottom edges: every window lies inside the area. Once
// the next place would leave less room than `least`, the windows start again at the top
// left corner.
QList<QRect> CascadeRects(QSize area, const QList<QSize>& wanted, int step, QSize least);

// Arranges the shown document windows of the area that are not minimised, restoring
// maximised ones. The tilings place them topmost first; Cascade places them in their
// stacking order, the topmost last and so in front, each at its preferred size
// (`preferredWindowSize`) fitted into the area, so a picture larger than its window is
// reached with its scroll bars.
void Arrange(QMdiArea& area, Arrangement how);
