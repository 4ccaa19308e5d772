#include "raster/SegmentRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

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
    const double r = pen.width() / 2.0;
    const double shift = (pen.width() % 2 == 0) ? -0.5 : 0.0;
    const double ax = static_cast<double>(x1) + shift;
    const double ay = static_cast<double>(y1) + shift;
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    const double lengthSquared = dx * dx + dy * dy;

    // Clip the parameter range [t0, t1] of A + t (B - A) to the picture widened by the radius
    // and a pixel: the pen placed outside that cannot reach a pixel of the picture.
    const double margin = r + 1.0;
    const double minX = -margin;
    const double maxX = rows.width() - 1 + margin;
    const double minY = -margin;
    const double maxY = rows.height() - 1 + margin;
    double t0 = 0.0;
    double t1 = 1.0;
    const auto clip = [&](double p, double q) {
        // Keeps the part where p t <= q.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!clip(-dx, ax - minX) || !clip(dx, maxX - ax) || !clip(-dy, ay - minY) || !clip(dy, maxY - ay))
        return;

    const bool startShown = t0 == 0.0;
    const bool endShown = t1 == 1.0;
    const double length = std::sqrt(lengthSquared);
    const double yFrom = std::min(ay + t0 * dy, ay + t1 * dy) - r;
    const double yTo = std::max(ay + t0 * dy, ay + t1 * dy) + r;
    const int firstRow = static_cast<int>(std::max(0.0, std::ceil(yFrom)));
    const int lastRow = static_cast<int>(std::min(rows.height() - 1.0, std::floor(yTo)));
    constexpr double infinity = std::numeric_limits<double>::infinity();

    for (int y = firstRow; y <= lastRow; ++y) {
        double lo = infinity;
        double hi = -infinity;
        // The pen at either end, placed on its end pixel.
        const auto stamp = [&](std::int64_t px, std::int64_t py) {
            const std::int64_t offset = y - py;
            if (offset < pen.firstRow() || offset > pen.lastRow())
                return;
            lo = std::min(lo, static_cast<double>(px + pen.left(static_cast<int>(offset))));
            hi = std::max(hi, static_cast<double>(px + pen.right(static_cast<int>(offset))));
        };
        if (startShown)
            stamp(x1, y1);
        if (endShown)
            stamp(x2, y2);
        // The band between: projection on the segment within [t0, t1], distance at most r.
        if (lengthSquared > 0.0) {
            const double t = y - ay;
            double bandLo = -infinity;
            double bandHi = infinity;
            bool inside = true;
            if (dx != 0.0) {
                double u0 = (t0 * lengthSquared - t * dy) / dx;
                double u1 = (t1 * lengthSquared - t * dy) / dx;
                if (dx < 0.0)
                    std::swap(u0, u1);
                bandLo = std::max(bandLo, ax + u0);
                bandHi = std::min(bandHi, ax + u1);
            } else {
                const double along = t * dy;
                inside = along >= t0 * lengthSquared && along <= t1 * lengthSquared;
            }
            if (dy != 0.0) {
                double v0 = (t * dx - r * length) / dy;
                double v1 = (t * dx + r * length) / dy;
                if (dy < 0.0)
                    std::swap(v0, v1);
                bandLo = std::max(bandLo, ax + v0);
                bandHi = std::min(bandHi, ax + v1);
            } else {
                inside = inside && std::abs(t) <= r;
            }
            if (inside && bandLo <= bandHi) {
                lo = std::min(lo, std::ceil(bandLo));
                hi = std::max(hi, std::floor(bandHi));
            }
        }
        if (lo > hi)
            continue;
        lo = std::max(lo, -1.0);
        hi = std::min(hi, static_cast<double>(rows.width()));
        rows.fillSpan(y, static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi), pixel);
    }
}
