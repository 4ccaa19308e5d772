#include "document/tools/DabDisc.h"
#include "document/tools/Dabs.h"
#include "document/tools/ToolCases.h"

#include <algorithm>
#include <array>

namespace {

constexpr int BlurSize = 8;

// A colour's channels clamped to 0..255: the -1 of a point outside counts as black.
ColorChannels clampedChannels(ColorValue color)
{
    const ColorChannels c = splitColor(color);
    return {std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255)};
}

} // namespace

// Each disc pixel's 2 x 2 block (the pixel, above it, above-left, left of it) takes the
// average of its four colours. Blocks overlap, so later blocks average what earlier ones of
// the same dab wrote; the walk order shapes the result.
void BlurDab(Surface& surface, float X, float Y, int Size, int Rings)
{
    walkDisc(Size, Rings, [&](int dx, int dy, int) {
        const std::array<QPoint, 4> block{{
            {toInt32(double(X) + dx), toInt32(double(Y) + dy)},
            {toInt32(double(X) + dx), toInt32(double(Y) + dy - 1)},
            {toInt32(double(X) + dx - 1), toInt32(double(Y) + dy - 1)},
            {toInt32(double(X) + dx - 1), toInt32(double(Y) + dy)},
        }};
        int red = 0;
        int green = 0;
        int blue = 0;
        for (const QPoint& p : block) {
            const ColorChannels c = clampedChannels(surface.GetPixel(p.x(), p.y()));
            red += c.red;
            green += c.green;
            blue += c.blue;
        }
        const ColorValue average =
            toInt16Value(red / 4.0) + 256 * toInt16Value(green / 4.0) + 65536 * toInt16Value(blue / 4.0);
        for (const QPoint& p : block)
            surface.SetPixelV(p.x(), p.y(), average);
    });
}

void BlurTool(const ToolCall& call)
{
    applyDabTool(call, BlurSize, [](Surface& surface, float x, float y, int size, int rings) {
        BlurDab(surface, x, y, size, rings);
    });
}
