// Figures of the Image menu's whole-picture commands, on 4096 x 4096 pictures.

#include "Figures.h"

#include "document/Greyscale.h"
#include "raster/PixelRows.h"
#include "raster/Surface.h"

#include <cstring>

namespace {

// Every 24-bit colour once: 4096 x 4096 is 2^24 pixels.
Surface everyColour()
{
    Surface surface(kImageSide, kImageSide);
    const PixelRows rows = surface.rowsForWriting();
    for (int y = 0; y < kImageSide; ++y)
        for (int x = 0; x < kImageSide; ++x)
            rows.row(y)[x] = 0xFF000000u | static_cast<quint32>(y * kImageSide + x);
    return surface;
}

// Each iteration starts again from the picture of every colour, copied in untimed.
void greyscale(benchmark::State& state)
{
    const Surface source = everyColour();
    Surface target = source;
    const auto bytes = static_cast<size_t>(source.image().sizeInBytes());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(target.imageForWriting().bits(), source.image().constBits(), bytes);
        state.ResumeTiming();
        MakeGreyscale(target, GreyscaleScheme::RedAndWhite);
        benchmark::ClobberMemory();
    }
}

} // namespace

void addCommandFigures(Figures& figures)
{
    figures.add("greyscale", greyscale);
}
