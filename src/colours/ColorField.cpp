#include "colours/ColorField.h"

#include "raster/PixelRows.h"
#include "raster/Rounding.h"
#include "raster/Surface.h"

#include <array>
#include <vector>

namespace {

// The colour of box i of segment k, f being the channel step per box.
ColorValue hueBoxColor(int k, int i, float f)
{
    const float up = f * static_cast<float>(i);
    const float down = 255.0f - up;
    switch (k) {
    case 0: return RGB(255, 0, toInt32(up));
    case 1: return RGB(toInt32(down), 0, 255);
    case 2: return RGB(0, toInt32(up), 255);
    case 3: return RGB(0, 255, toInt32(down));
    case 4: return RGB(toInt32(up), 255, 0);
    default: return RGB(255, toInt32(down), 0);
    }
}

} // namespace

// Each segment is a run of filled boxes one row apart; the boxes of segments 1 to 5 are
// three rows high, so the last box of a segment reaches under the first ones of the next,
// which cover it.
void DrawHueStrip(Surface& strip)
{
    const float height = static_cast<float>(strip.height());
    const float sixth = height / 6.0f;
    const int n = toInt32(sixth);
    const float f = 255.0f / sixth;
    for (int k = 0; k < 6; ++k) {
        const float start = static_cast<float>(k) * height / 6.0f;
        for (int i = 0; i <= n; ++i) {
            const float y1 = start + static_cast<float>(i);
            const float y2 = k == 0 ? y1 : y1 + 2.0f;
            strip.BoxFilled(0.0f, y1, 17.0f, y2, hueBoxColor(k, i, f));
        }
    }
}

// Column x starts at 255 - x * (255 - hue) / (width - 1) per channel, reached by
// subtracting the column step once per column; down the column each value loses its top
// value / (height - 1) per row. The running values are kept per column so that the
// picture is written row by row.
void DrawColorField(Surface& field, ColorValue hue)
{
    const int width = field.width();
    const int height = field.height();
    if (width <= 0 || height <= 0)
        return;
    const ColorChannels h = splitColor(hue);
    const std::array<double, 3> hueChannels{double(h.red), double(h.green), double(h.blue)};
    const double lastColumn = width - 1;
    const double lastRow = height - 1;

    using Channels = std::array<double, 3>;
    std::vector<Channels> value(width);
    std::vector<Channels> rowStep(width);
    Channels top{255.0, 255.0, 255.0};
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 3; ++c) {
            value[x][c] = top[c];
            rowStep[x][c] = top[c] / lastRow;
            top[c] -= (255.0 - hueChannels[c]) / lastColumn;
        }
    }

    const PixelRows rows = field.rowsForWriting();
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = rows.row(y);
        for (int x = 0; x < width; ++x) {
            Channels& v = value[x];
            row[x] = toQRgb(RGB(toInt32(v[0]), toInt32(v[1]), toInt32(v[2])));
            for (int c = 0; c < 3; ++c)
                v[c] -= rowStep[x][c];
        }
    }
}
