#include "raster/SegmentRaster.h"

#include "raster/RowTeam.h"
#include "raster/WideSegmentRows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A wide line's rows each cost about one load from memory: a long line's are worth sharing
// out, in parts of a few dozen rows.
constexpr RowTeam::Sharing kLineSharing{256, 32};

std::int64_t floorDiv(__int128 numerator, std::int64_t denominator)
{
    __int128 q = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --q;
    return static_cast<std::int64_t>(q);
}

// Steps along the major axis from `major1` to `major2` (major1 <= major2), the minor coordinate
// being minor1 + floor((2 i dMinor + dMajor) / (2 dMajor)) at step i. Calls set(major, minor)
// for the steps with major in [lo, hi] and minor in [0, minorSize).
template <typename Set>
void walk(std::int64_t major1, std::int64_t minor1, std::int64_t major2, std::int64_t minor2,
          std::int64_t majorSize, std::int64_t minorSize, Set set)
{
    const std::int64_t dMajor = major2 - major1;
    const std::int64_t dMinor = minor2 - minor1;
    std::int64_t lo = std::max<std::int64_t>(major1, 0);
    std::int64_t hi = std::min<std::int64_t>(major2, majorSize - 1);
    if (dMinor != 0) {
        // Keep the steps whose exact minor coordinate lies within a margin of the picture.
        const double slope = static_cast<double>(dMajor) / static_cast<double>(dMinor);
        const double a = static_cast<double>(major1) + (-2.0 - static_cast<double>(minor1)) * slope;
        const double b = static_cast<double>(major1) + (static_cast<double>(minorSize) + 1.0 - static_cast<double>(minor1)) * slope;
        const double first = std::floor(std::min(a, b)) - 1.0;
        const double last = std::ceil(std::max(a, b)) + 1.0;
        if (first > static_cast<double>(lo))
            lo = first > static_cast<double>(hi) ? hi + 1 : static_cast<std::int64_t>(first);
        if (last < static_cast<double>(hi))
            hi = last < static_cast<double>(lo) ? lo - 1 : static_cast<std::int64_t>(last);
    }
    if (lo > hi)
        return;
    const std::int64_t denominator = 2 * dMajor;
    const __int128 numerator = static_cast<__int128>(2) * (lo - major1) * dMinor + dMajor;
    const std::int64_t quotient = floorDiv(numerator, denominator);
    std::int64_t minor = minor1 + quotient;
    std::int64_t remainder = static_cast<std::int64_t>(numerator - static_cast<__int128>(quotient) * denominator);
    const std::int64_t step = 2 * dMinor;
    for (std::int64_t major = lo; major <= hi; ++major) {
        if (minor >= 0 && minor < minorSize)
            set(major, minor);
        remainder += step;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++minor;
        } else if (remainder < 0) {
            remainder += denominator;
            --minor;
        }
    }
}

} // namespace

void drawThinSegment(const PixelRows& rows, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::uint32_t pixel)
{
    if (x1 == x2 && y1 == y2) {
        rows.setPixel(x1, y1, pixel);
        return;
    }
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        if (x2 < x1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        walk(x1, y1, x2, y2, rows.width(), rows.height(),
             [&](std::int64_t x, std::int64_t y) { rows.row(static_cast<int>(y))[x] = pixel; });
    } else {
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        walk(y1, x1, y2, x2, rows.height(), rows.width(),
             [&](std::int64_t y, std::int64_t x) { rows.row(static_cast<int>(y))[x] = pixel; });
    }
}

void drawWideSegment(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::uint32_t pixel)
{
    const SegmentEdges edges(rows, pen, x1, y1, x2, y2);
    // Each row's span is worked out on its own, so the rows can be shared out.
    RowTeam::shared().paintRows(edges.shape().firstRow(), edges.shape().lastRow(), kLineSharing, [&](int from, int to) {
        for (int y = from; y <= to; ++y) {
            const RowSpan span = edges.span(y);
            rows.fillSpan(y, span.lo, span.hi, pixel);
        }
    });
}
