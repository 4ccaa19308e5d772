#include "options/ToolCursors.h"

#include <QPixmap>

namespace {
constexpr std::array<QPoint, ToolCount> Hotspots{{
    {13, 14}, // cursor (never shown: that tool keeps the default pointer)
    {0, 15},  // pen
    {4, 4},   // magnifying
    {13, 14}, // flood fill
    {0, 0},   // gradient
    {0, 0},   // select area
    {0, 15},  // airbrush
    {0, 0},   // crop
    {0, 15},  // eyedropper
    {0, 0},   // rectangle
    {0, 0},   // circle
    {0, 0},   // brighten
    {0, 0},   // text
    {0, 0},   // blur
}};
}

std::array<QCursor, ToolCount> LoadToolCursors()
{
    std::array<QCursor, ToolCount> cursors;
    for (int i = 0; i < ToolCount; ++i) {
        const QPixmap picture(QStringLiteral(":/cursors/cursor-%1.png").arg(i));
        cursors[i] = QCursor(picture, Hotspots[i].x(), Hotspots[i].y());
    }
    return cursors;
}
