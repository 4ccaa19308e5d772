#include "raster/RowBound.h"

#include <algorithm>
#include <cmath>

RowBound::RowBound(double first, double step, double error, std::int64_t rows)
{
    constexpr double unit = 4294967296.0; // one, in fixed point
    constexpr double limit = 1073741824.0; // values stay far inside 64 bits
    const double n = static_cast<double>(std::max<std::int64_t>(rows, 1));
    // How far the fixed-point value may lie from a row's floating-point value: the error of
    // each, the rounding of the first value, and for every row the rounding of the step to
    // fixed point and the step's own rounding.
    const double margin = 2.0 * error + (1.0 + n) / unit + n * std::abs(step) * 0x1p-49;
    const double reach = std::abs(first) + n * std::abs(step) + 2.0;
    if (!(margin < 1.0 / 64) || !(reach < limit))
        return;
    const auto marginUnits = static_cast<std::int64_t>(std::ceil(margin * unit)) + 2;
    value_ = static_cast<std::int64_t>(std::nearbyint(first * unit)) + marginUnits;
    step_ = static_cast<std::int64_t>(std::nearbyint(step * unit));
    window_ = static_cast<std::uint32_t>(2 * marginUnits);
    usable_ = true;
}
