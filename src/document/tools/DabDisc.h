#pragma once

#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"
#include "raster/Rounding.h"

#include <vector>

// The disc the airbrush, brighten and blur tools change around the pointer, walked ring by
// ring from the centre outward.

// Half the radius, rounded half to even: a radius of 1 has no rings and changes nothing.
inline int DabRings(int Size)
{
    return toInt32(Size / 2.0);
}

// Calls process(dx, dy, ring) once for every offset with dx² + dy² <= Size², by the innermost
// ring that covers it. Ring i (1..Rings) has the radius Size / Rings * i rounded half to even;
// within a ring the offsets it newly covers come column by column from left to right, each
// column from top to bottom. The work is the disc's area, never the surface's.
template <class ProcessPixel>
void walkDisc(int Size, int Rings, ProcessPixel&& process)
{
    if (Rings < 1 || Size < 1)
        return;
    const int side = 2 * Size + 1;
    std::vector<unsigned char> visited(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    for (int i = 1; i <= Rings; ++i) {
        const int r = toInt16Value(static_cast<double>(Size) / Rings * i);
        for (int dx = -r; dx <= r; ++dx) {
            for (int dy = -r; dy <= r; ++dy) {
                unsigned char& seen = visited[static_cast<size_t>(dx + Size) * side + static_cast<size_t>(dy + Size)];
                if (seen || dx * dx + dy * dy > r * r)
                    continue;
                process(dx, dy, i);
                seen = 1;
            }
        }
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
