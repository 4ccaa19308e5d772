#pragma once

#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

// The disc the airbrush, brighten and blur tools change around the pointer, walked ring by
// ring from the centre outward.

// Half the radius, rounded half to even: a radius of 1 has no rings and changes nothing.
inline int DabRings(int Size)
{
    return toInt32(Size / 2.0);
}

// The largest h >= 0 with dx² + h² <= r², or -1 when the column dx misses the disc.
inline int discHalfHeight(int r, int dx)
{
    const long long room = static_cast<long long>(r) * r - static_cast<long long>(dx) * dx;
    if (r < 0 || room < 0)
        return -1;
    long long h = static_cast<long long>(std::sqrt(static_cast<double>(room)));
    while (h * h > room)
        --h;
    while ((h + 1) * (h + 1) <= room)
        ++h;
    return static_cast<int>(h);
}

// Calls process(dx, dy, ring) once for every offset with dx² + dy² <= Size², by the innermost
// ring that covers it. Ring i (1..Rings) has the radius Size / Rings * i rounded half to even;
// within a ring the offsets it newly covers come column by column from left to right, each
// column from top to bottom. The rings are nested discs, so a column's new offsets are its
// span in this ring less its span in the ring before: the walk costs the disc's area.
template <class ProcessPixel>
void walkDisc(int Size, int Rings, ProcessPixel&& process)
{
    int inner = -1; // the radius of the ring before; -1 before the first
    for (int i = 1; i <= Rings; ++i) {
        const int r = toInt16Value(static_cast<double>(Size) / Rings * i);
        for (int dx = -r; dx <= r; ++dx) {
            const int outerH = discHalfHeight(r, dx);
            const int innerH = discHalfHeight(inner, dx);
            if (innerH < 0) {
                for (int dy = -outerH; dy <= outerH; ++dy)
                    process(dx, dy, i);
                continue;
            }
            for (int dy = -outerH; dy < -innerH; ++dy)
                process(dx, dy, i);
            for (int dy = innerH + 1; dy <= outerH; ++dy)
                process(dx, dy, i);
        }
        inner = std::max(inner, r);
    }
}

// The tool case the three dab tools share: at the press and every move, one dab of the size
// setting `sizeSetting` at the pointer, into the floating selection while one is shown, else
// into the image; every call, the release too, ends with the canvas refresh.
// dab(surface, X, Y, Size, Rings) does the work.
template <class Dab>
void applyDabTool(const ToolCall& call, int sizeSetting, Dab&& dab)
{
    if (call.ButtonHeld) {
        const DrawingTarget target = drawingTarget(call);
        const int size = toInt32(call.state.SelectorSettings[static_cast<size_t>(sizeSetting)].Value);
        dab(target.surface, target.x, target.y, size, DabRings(size));
    }
    call.doc.RenderView();
}
