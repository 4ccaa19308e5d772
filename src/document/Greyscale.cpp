#include "document/Greyscale.h"

#include "document/ColorBlends.h"
#include "raster/PixelRows.h"
#include "raster/Surface.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// GreyLevel rounds (150 G + 76 R + 28 B) / 255 to the nearest whole number. That sum over
// 255 is never nearer than 1/510 to a half, far beyond the error of its double arithmetic,
// so pixels with the same weighted sum have the same grey level: one GreyLevel call per
// distinct sum gives every pixel's result exactly. The sum is even; its half (75 G + 38 R
// + 14 B) indexes a table small enough to stay in the first-level cache.
constexpr int kHalfSums = (75 + 38 + 14) * 255 + 1;

int halfWeightedSum(std::uint32_t pixel)
{
    return 75 * qGreen(pixel) + 38 * qRed(pixel) + 14 * qBlue(pixel);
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
    std::array<std::uint32_t, 256> schemePixel{};
    for (int grey = 0; grey < 256; ++grey)
        schemePixel[grey] = toQRgb(GreyscaleColor(scheme, grey));
    // The grey level of each half sum met so far; kUnknown for one not yet met.
    constexpr std::uint8_t kUnknown = 255; // grey levels end at 254
    std::vector<std::uint8_t> greyOfHalfSum(kHalfSums, kUnknown);
    const PixelRows rows(target.image());
    const int width = rows.width();
    const int height = rows.height();
    std::uint8_t* const greys = greyOfHalfSum.data();
    const auto greyOf = [greys](std::uint32_t pixel) {
        std::uint8_t& grey = greys[halfWeightedSum(pixel)];
        if (grey == kUnknown)
            grey = static_cast<std::uint8_t>(GreyLevel(fromQRgb(pixel)));
        return grey;
    };
    for (int y = 0; y < height; ++y) {
        std::uint32_t* const row = rows.row(y);
        int x = 0;
        // Four pixels at a time: four independent look-ups, and one test for a grey level
        // still unknown.
        for (; x + 4 <= width; x += 4) {
            const int g0 = greys[halfWeightedSum(row[x])];
            const int g1 = greys[halfWeightedSum(row[x + 1])];
            const int g2 = greys[halfWeightedSum(row[x + 2])];
            const int g3 = greys[halfWeightedSum(row[x + 3])];
            if (g0 == kUnknown || g1 == kUnknown || g2 == kUnknown || g3 == kUnknown) {
                for (int i = x; i < x + 4; ++i)
                    row[i] = schemePixel[greyOf(row[i])];
                continue;
            }
            row[x] = schemePixel[g0];
            row[x + 1] = schemePixel[g1];
            row[x + 2] = schemePixel[g2];
            row[x + 3] = schemePixel[g3];
        }
        for (; x < width; ++x)
            row[x] = schemePixel[greyOf(row[x])];
        if (rowDone)
            rowDone(y + 1);
    }
}
