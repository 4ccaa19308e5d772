#include "document/ColorBlends.h"
#include "document/tools/DabDisc.h"
#include "document/tools/Dabs.h"
#include "document/tools/ToolCases.h"

namespace {
constexpr int AirbrushPressure = 0;
constexpr int AirbrushSize = 2;
}

// At pressure P ring i keeps ((10 - P/10) * Rings + i) / ((11 - P/10) * Rings) of its colour
// and takes the rest from the foreground: the outermost ring keeps all of it.
void AirbrushDab(Surface& surface, float X, float Y, int Size, int Rings, const AppState& state)
{
    walkDisc(Size, Rings, [&](int dx, int dy, int ring) {
        const int x = toInt32(double(X) + dx);
        const int y = toInt32(double(Y) + dy);
        const ColorValue c = surface.GetPixel(x, y);
        const double p = state.SelectorSettings[AirbrushPressure].Value;
        const int steps = toInt32((11 - p / 10) * Rings);
        const int position = toInt32((10 - p / 10) * Rings + ring);
        surface.SetPixelV(x, y, BlendFromForeground(c, steps, position, state.SelColor[0]));
    });
}

void AirbrushTool(const ToolCall& call)
{
    applyDabTool(call, AirbrushSize, [&](Surface& surface, float x, float y, int size, int rings) {
        AirbrushDab(surface, x, y, size, rings, call.state);
    });
}
