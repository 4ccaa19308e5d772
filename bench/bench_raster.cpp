// Figures of the raster layer, on 4096 x 4096 pictures.

#include "Figures.h"

#include "raster/Surface.h"

#include <random>
#include <vector>

namespace {

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kRed = 0x0000FF;
constexpr ColorValue kBlack = 0x000000;

// Fills the area around (x, y) over and over, changing its colour each time, so every
// iteration fills the whole area again without restoring the picture in between.
void refill(benchmark::State& state, Surface& surface, int x, int y)
{
    for (auto _ : state) {
        surface.FloodFill(x, y, surface.GetPixel(x, y) == kWhite ? kRed : kWhite);
        benchmark::ClobberMemory();
    }
}

void floodUniform(benchmark::State& state)
{
    Surface surface(kImageSide, kImageSide, kWhite);
    refill(state, surface, kImageSide / 2, kImageSide / 2);
}

// One-pixel corridors between one-pixel walls, each wall open at alternate ends: the fill
// runs along every corridor in turn.
void floodMaze(benchmark::State& state)
{
    Surface surface(kImageSide, kImageSide, kWhite);
    for (int y = 1; y < kImageSide; y += 2) {
        surface.BoxFilled(0, y, kImageSide - 1, y, kBlack);
        surface.SetPixelV((y / 2) % 2 == 0 ? kImageSide - 1 : 0, y, kWhite);
    }
    refill(state, surface, 0, 0);
}

template <void (Surface::*Transform)()>
void transform(benchmark::State& state)
{
    Surface surface(kImageSide, kImageSide, kRed);
    for (auto _ : state) {
        (surface.*Transform)();
        benchmark::ClobberMemory();
    }
}

// A picture of kImageSide x kImageSide made from a source `factor` times smaller or larger.
void stretch(benchmark::State& state, double sourceScale)
{
    const int sourceSide = static_cast<int>(kImageSide * sourceScale);
    Surface source(sourceSide, sourceSide, kRed);
    source.Line(0, 0, sourceSide - 1, sourceSide - 1, kBlack);
    Surface target(kImageSide, kImageSide, kWhite);
    for (auto _ : state) {
        Surface::StretchBlt(target, 0, 0, kImageSide, kImageSide, source, 0, 0, sourceSide, sourceSide);
        benchmark::ClobberMemory();
    }
}

// 1,000 lines between random points of the picture, the same ones in every run.
void lines(benchmark::State& state, int width)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> coordinate(0, kImageSide - 1);
    std::vector<int> ends(4000);
    for (int& value : ends)
        value = coordinate(random);
    Surface surface(kImageSide, kImageSide, kWhite);
    surface.setDrawWidth(width);
    for (auto _ : state) {
        for (size_t i = 0; i < ends.size(); i += 4)
            surface.Line(ends[i], ends[i + 1], ends[i + 2], ends[i + 3], i % 8 == 0 ? kRed : kBlack);
        benchmark::ClobberMemory();
    }
}

void ellipse(benchmark::State& state)
{
    Surface surface(kImageSide, kImageSide, kWhite);
    surface.FillStyle = 0;
    surface.FillColor = kRed;
    surface.ForeColor = kBlack;
    for (auto _ : state) {
        surface.Ellipse(0, 0, kImageSide, kImageSide);
        benchmark::ClobberMemory();
    }
}

void blit(benchmark::State& state)
{
    const Surface source(kImageSide, kImageSide, kRed);
    Surface target(kImageSide, kImageSide, kWhite);
    for (auto _ : state) {
        Surface::BitBlt(target, 0, 0, kImageSide, kImageSide, source, 0, 0);
        benchmark::ClobberMemory();
    }
}

} // namespace

void addRasterFigures(Figures& figures)
{
    figures.add("flood_uniform", floodUniform);
    figures.add("flood_maze", floodMaze);
    figures.add("invert", transform<&Surface::invert>);
    figures.add("flip_h", transform<&Surface::flipHorizontal>);
    figures.add("flip_v", transform<&Surface::flipVertical>);
    figures.add("stretch_up", [](benchmark::State& state) { stretch(state, 0.5); });
    figures.add("stretch_down", [](benchmark::State& state) { stretch(state, 2.0); });
    figures.add("lines_w1", [](benchmark::State& state) { lines(state, 1); });
    figures.add("lines_w10", [](benchmark::State& state) { lines(state, 10); });
    figures.add("ellipse", ellipse);
    figures.add("blit", blit);
}
