// Runs every figure and a memcpy of one picture as the baseline, then prints each figure's
// time as a ratio to that baseline: one "<figure> <ratio>" line per figure, at the end.

#include "Figures.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr const char* kBaseline = "memcpy";

void copyPicture(benchmark::State& state)
{
    QImage from(kImageSide, kImageSide, QImage::Format_RGB32);
    from.fill(Qt::darkCyan);
    QImage to(kImageSide, kImageSide, QImage::Format_RGB32);
    to.fill(Qt::white);
    const auto bytes = static_cast<size_t>(from.sizeInBytes());
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), bytes);
        benchmark::ClobberMemory();
    }
}

// Keeps the seconds per iteration of each benchmark while printing as usual.
class SecondsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);

    Figures figures;
    addRasterFigures(figures);
    addToolFigures(figures);
    addCommandFigures(figures);
    addFontFigures(figures);
    addPressFigures(figures);

    benchmark::RegisterBenchmark(kBaseline, copyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const Figure& figure : figures.all())
        benchmark::RegisterBenchmark(figure.name.c_str(), figure.run)->Unit(benchmark::kMillisecond)->UseRealTime();

    SecondsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto baseline = reporter.seconds.find(kBaseline);
    if (baseline == reporter.seconds.end()) {
        std::printf("\nThe %s baseline did not run: no ratios.\n", kBaseline);
        return 0;
    }
    std::printf("\nRatio of each figure to a memcpy of a %dx%d RGB32 picture (%.2f ms):\n",
                kImageSide, kImageSide, baseline->second * 1e3);
    for (const Figure& figure : figures.all()) {
        const auto found = reporter.seconds.find(figure.name);
        if (found != reporter.seconds.end())
            std::printf("%s %.2f\n", figure.name.c_str(), found->second / baseline->second);
    }
    return 0;
}
