#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// One benchmark's time per iteration; a run lists them in the order they ran.
struct Measured {
    std::string name;
    double seconds = 0;
    bool baseline = false; // a memcpy of one picture
};

struct Ratio {
    std::string name;
    double ratio = 0;
    double baselineSeconds = 0; // the memcpy it was divided by
};

// Each figure's time as a ratio to the memcpy measured beside it: the faster of the
// baselines that ran last before it and first after it. Each ratio so compares one moment
// of the run, and a baseline slowed by something else on the machine touches no ratio but
// those of the figures beside it, and those only when their other neighbour is as slow.
// A figure with no baseline on either side (one left out by a filter) gets no ratio.
inline std::vector<Ratio> ratiosToBaselineBeside(const std::vector<Measured>& runs)
{
    std::vector<Ratio> ratios;
    for (auto figure = runs.begin(); figure != runs.end(); ++figure) {
        if (figure->baseline)
            continue;
        std::optional<double> baseline;
        const auto takeFaster = [&baseline](const Measured& run) {
            baseline = baseline ? std::min(*baseline, run.seconds) : run.seconds;
        };
        const auto isBaseline = [](const Measured& run) { return run.baseline; };
        if (const auto before = std::find_if(std::make_reverse_iterator(figure), runs.rend(), isBaseline);
            before != runs.rend())
            takeFaster(*before);
        if (const auto after = std::find_if(figure + 1, runs.end(), isBaseline); after != runs.end())
            takeFaster(*after);
        if (baseline && *baseline > 0)
            ratios.push_back({figure->name, figure->seconds / *baseline, *baseline});
    }
    return ratios;
}
