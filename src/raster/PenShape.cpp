#include "raster/PenShape.h"

#include <algorithm>
#include <cmath>

std::uint64_t integerSqrt(std::uint64_t n)
{
    auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(n)));
    while (s > 0 && (s > n / s))
        --s;
    while ((s + 1) <= n / (s + 1))
        ++s;
    return s;
}

PenShape::PenShape(int width)
    : width_(std::max(width, 1))
{
    // Work in half pixels: a pixel offset d is 2d + c from the centre, c = 1 for even widths.
    const std::int64_t w = width_;
    const std::int64_t c = (w % 2 == 0) ? 1 : 0;
    const std::int64_t w2 = w * w;
    firstRow_ = (c == 0) ? -static_cast<int>((w - 1) / 2) : -static_cast<int>(w / 2);
    const int last = (c == 0) ? static_cast<int>((w - 1) / 2) : static_cast<int>(w / 2 - 1);
    for (int dy = firstRow_; dy <= last; ++dy) {
        const std::int64_t v = 2 * static_cast<std::int64_t>(dy) + c;
        const auto s = static_cast<std::int64_t>(integerSqrt(static_cast<std::uint64_t>(w2 - v * v)));
        // Offsets d with |2d + c| <= s.
        if (c == 0) {
            left_.push_back(static_cast<int>(-(s / 2)));
            right_.push_back(static_cast<int>(s / 2));
        } else {
            left_.push_back(static_cast<int>(-((s + 1) / 2)));
            right_.push_back(static_cast<int>((s - 1) / 2));
        }
    }
}
