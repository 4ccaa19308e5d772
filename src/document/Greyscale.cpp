#include "document/Greyscale.h"

#include "document/ColorBlends.h"
#include "raster/PixelRows.h"
#include "raster/Surface.h"
#include "raster/VectorLoop.h"

#include <cstdint>

namespace {

// GreyLevel rounds s / 255 to the nearest whole number, s = 150 G + 76 R + 28 B. That
// quotient is never a half (255 is odd), so the result is floor((s + 127) / 255), which
// for s up to 254 * 255 equals (t + (t >> 8)) >> 8 with t = s + 128: whole-number
// arithmetic that gives GreyLevel exactly.
std::uint32_t greyLevelOf(std::uint32_t pixel)
{
    const std::uint32_t sum = 76 * ((pixel >> 16) & 0xFF) + 150 * ((pixel >> 8) & 0xFF) + 28 * (pixel & 0xFF);
    const std::uint32_t t = sum + 128;
    return (t + (t >> 8)) >> 8;
}

// A variant's pixel is its colour for grey level 0 with the grey level written into the
// channels that carry it: `fixed | (grey in all three channels & greyChannels)`.
struct SchemePixels {
    std::uint32_t fixed;
    std::uint32_t greyChannels;

    std::uint32_t of(std::uint32_t grey) const { return fixed | ((grey * 0x010101u) & greyChannels); }
};

// Pixels a row is cut into, so the inner loop has a fixed length the compiler turns into
// vector code at any optimisation level that vectorizes.
constexpr int kBlock = 16;

TARNWICK_VECTOR_LOOP void greyRow(std::uint32_t* row, int width, SchemePixels scheme)
{
    int x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        std::uint32_t* const block = row + x;
        for (int i = 0; i < kBlock; ++i)
            block[i] = scheme.of(greyLevelOf(block[i]));
    }
    for (; x < width; ++x)
        row[x] = scheme.of(greyLevelOf(row[x]));
}

} // namespace

ColorValue GreyscaleColor(GreyscaleScheme scheme, int grey)
{
    switch (scheme) {
    case GreyscaleScheme::BlackAndWhite: return RGB(grey, grey, grey);
    case GreyscaleScheme::RedAndWhite: return RGB(255, grey, grey);
    case GreyscaleScheme::RedAndBlack: return RGB(grey, 0, 0);
    case GreyscaleScheme::GreenAndWhite: return RGB(grey, 255, grey);
    case GreyscaleScheme::GreenAndBlack: return RGB(0, grey, 0);
    case GreyscaleScheme::BlueAndWhite: return RGB(grey, grey, 255);
    case GreyscaleScheme::BlueAndBlack: return RGB(0, 0, grey);
    }
    return RGB(grey, grey, grey);
}

void MakeGreyscale(Surface& target, GreyscaleScheme scheme, const std::function<void(int rowsDone)>& rowDone)
{
    if (target.image().isNull())
        return;
    const std::uint32_t atZero = toQRgb(GreyscaleColor(scheme, 0));
    const SchemePixels pixels{atZero, atZero ^ toQRgb(GreyscaleColor(scheme, 255))};
    const PixelRows rows = target.rowsForWriting();
    const int width = rows.width();
    const int height = rows.height();
    for (int y = 0; y < height; ++y) {
        greyRow(rows.row(y), width, pixels);
        if (rowDone)
            rowDone(y + 1);
    }
}
