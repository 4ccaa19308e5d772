/*
 * Inverts and mirrors the surface's pixels in place, each time asking rowsForWriting for the rows
 * before it touches them.
 */
#include "raster/Surface.h"

#include "raster/PixelRows.h"

#include <algorithm>

void Surface::invertRect(const QRect& rect)
{
    // Any rectangle is accepted; a part outside the picture is dropped, and an empty result
    // requests no rows.
    const QRect area = rect.intersected(image_.rect());
    if (area.isEmpty())
        return;
    const PixelRows rows = rowsForWriting(area.top(), area.bottom());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint32_t* row = rows.row(y);
        // The XOR flips the low 24 bits of each pixel and leaves the top byte as it was.
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}

void Surface::invert()
{
    invertRect(image_.rect());
}

void Surface::flipHorizontal()
{
    if (image_.isNull())
        return;
    const PixelRows rows = rowsForWriting();
    for (int y = 0; y < rows.height(); ++y)
        std::reverse(rows.row(y), rows.row(y) + rows.width());
}

void Surface::flipVertical()
{
    if (image_.isNull())
        return;
    const PixelRows rows = rowsForWriting();
    // Rows are swapped in pairs from the outside in, so the middle row of an odd height stays
    // where it is.
    for (int top = 0, bottom = rows.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows.row(top), rows.row(top) + rows.width(), rows.row(bottom));
}
