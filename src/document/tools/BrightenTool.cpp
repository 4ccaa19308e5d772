#include "document/ColorBlends.h"
#include "document/tools/DabDisc.h"
#include "document/tools/Dabs.h"
#include "document/tools/ToolCases.h"

namespace {
constexpr int BrightenPressure = 1;
constexpr int BrightenSize = 3;
}

// At pressure P ring i keeps ((100 - P) * Rings + i) / ((101 - P) * Rings) of its colour and
// moves the rest of the way to white or black: the outermost ring keeps all of it.
void LightDab(Surface& surface, float X, float Y, int Size, int Rings, bool ToBlack, const AppState& state)
{
    walkDisc(Size, Rings, [&](int dx, int dy, int ring) {
        const int x = toInt32(double(X) + dx);
        const int y = toInt32(double(Y) + dy);
        const ColorValue c = surface.GetPixel(x, y);
        const double p = state.SelectorSettings[BrightenPressure].Value;
        const int steps = toInt32((101 - p) * Rings);
        const int position = toInt32((100 - p) * Rings + ring);
        surface.SetPixelV(x, y, ShadeColor(c, steps, position, ToBlack));
    });
}

// Brightens with the "Brighten" style (LightMode 0), darkens with any other.
void BrightenTool(const ToolCall& call)
{
    const bool toBlack = call.state.LightMode != 0;
    applyDabTool(call, BrightenSize, [&](Surface& surface, float x, float y, int size, int rings) {
        LightDab(surface, x, y, size, rings, toBlack, call.state);
    });
}
