// Runs every figure with a memcpy of one picture as the baseline before the first figure,
// between each two and after the last, then prints each figure's time as a ratio to the
// memcpy measured beside it: one "<figure> <ratio>" line per figure, at the end.

#include "BaselineRatios.h"
#include "Figures.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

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

// The baseline runs are named after the figure they run before (the last one after the
// last figure), so that a filter that picks a figure keeps the memcpy before it.
void registerBaseline(const std::string& name, std::set<std::string>& baselines)
{
    baselines.insert(name);
    benchmark::RegisterBenchmark(name.c_str(), copyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Keeps the seconds per iteration of each benchmark, in the order they ran, while
// printing as usual. Of several repetitions the fastest counts.
class SecondsReporter : public benchmark::ConsoleReporter {
public:
    explicit SecondsReporter(std::set<std::string> baselines) : baselines_(std::move(baselines)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const std::string& name = run.run_name.function_name;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (!measured.empty() && measured.back().name == name)
                measured.back().seconds = std::min(measured.back().seconds, seconds);
            else
                measured.push_back({name, seconds, baselines_.count(name) > 0});
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::vector<Measured> measured;

private:
    std::set<std::string> baselines_;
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
    addPictureFigures(figures);

    std::set<std::string> baselines;
    for (const Figure& figure : figures.all()) {
        registerBaseline("memcpy_before_" + figure.name, baselines);
        benchmark::RegisterBenchmark(figure.name.c_str(), figure.run)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    if (!figures.all().empty())
        registerBaseline("memcpy_after_" + figures.all().back().name, baselines);

    SecondsReporter reporter(baselines);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::vector<Ratio> ratios = ratiosToBaselineBeside(reporter.measured);
    if (ratios.empty()) {
        std::printf("\nNo figure ran beside a memcpy baseline: no ratios.\n");
        return 0;
    }
    const auto [fastest, slowest] = std::minmax_element(
        ratios.begin(), ratios.end(), [](const Ratio& a, const Ratio& b) { return a.baselineSeconds < b.baselineSeconds; });
    std::printf("\nRatio of each figure to a memcpy of a %dx%d RGB32 picture measured beside it "
                "(%.2f to %.2f ms over the run):\n",
                kImageSide, kImageSide, fastest->baselineSeconds * 1e3, slowest->baselineSeconds * 1e3);
    for (const Ratio& ratio : ratios)
        std::printf("%s %.2f\n", ratio.name.c_str(), ratio.ratio);
    return 0;
}
