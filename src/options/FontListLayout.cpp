/*
 * Maps a vertical pixel offset to a font-list entry and sizes the list's scroll bar.
 */
#include "options/FontListLayout.h"

#include "raster/Rounding.h"

int FontListLayout::entryAt(int y) const
{
    if (y < 0 || count <= 0)
        return -1;
    const int i = y / entryHeight();
    // With previewHeight 20 an entry is 34 high. y 67 gives i 1 and an offset of 33, which is the
    // separator, so the result is -1.
    if (i >= count || y - nameTop(i) >= NameRowHeight + previewHeight)
        return -1;
    return i;
}

FontScrollRange fontScrollRange(int listHeight, int count, int visible)
{
    FontScrollRange range;
    range.maximum = listHeight - visible;
    range.smallChange = count > 0 ? toInt32(static_cast<double>(listHeight) / count) : 0;
    range.largeChange = visible;
    return range;
}
