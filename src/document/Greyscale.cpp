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
// distinct sum gives every pixel's result exactly.
constexpr int kWeightedSums = 150 * 255 + 76 * 255 + 28 * 255 + 1;

int weightedSum(std::uint32_t pixel)
{
    return 150 * qGreen(pixel) + 76 * qRed(pixel) + 28 * qBlue(pixel);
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
    // The grey level of each weighted sum met so far; kUnknown for one not yet met.
    constexpr std::uint8_t kUnknown = 255; // grey levels end at 254
    std::vector<std::uint8_t> greyOfSum(kWeightedSums, kUnknown);
    const PixelRows rows(target.image());
    for (int y = 0; y < rows.height(); ++y) {
        std::uint32_t* row = rows.row(y);
        for (int x = 0; x < rows.width(); ++x) {
            std::uint8_t& grey = greyOfSum[weightedSum(row[x])];
            if (grey == kUnknown)
                grey = static_cast<std::uint8_t>(GreyLevel(fromQRgb(row[x])));
            row[x] = schemePixel[grey];
        }
        if (rowDone)
            rowDone(y + 1);
    }
}
