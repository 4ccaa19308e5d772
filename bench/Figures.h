#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// Every figure works on pictures of this side (or makes one of this size), so that its time
// compares with the memcpy of one such picture measured in the same run.
inline constexpr int kImageSide = 4096;

// One line of the summary: a benchmark whose time per iteration is reported as a ratio to the
// memcpy baseline.
struct Figure {
    std::string name;
    std::function<void(benchmark::State&)> run;
};

// The figures of all benchmark files. Each file offers one function that adds its figures;
// main() calls them, runs everything and prints the ratios.
class Figures {
public:
    void add(std::string name, std::function<void(benchmark::State&)> run)
    {
        figures_.push_back({std::move(name), std::move(run)});
    }
    const std::vector<Figure>& all() const { return figures_; }

private:
    std::vector<Figure> figures_;
};

void addRasterFigures(Figures& figures);
void addToolFigures(Figures& figures);
void addCommandFigures(Figures& figures);
void addFontFigures(Figures& figures);
void addPressFigures(Figures& figures);
void addPictureFigures(Figures& figures);
