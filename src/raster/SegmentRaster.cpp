#include "raster/SegmentRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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

namespace {

// The rows of one pen-wide segment: the segment is clipped once, then each row's span is
// computed on its own, so the rows can be visited in any order.
class WideSegmentRows {
public:
    WideSegmentRows(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                    std::int64_t x2, std::int64_t y2)
        : pen_(&pen)
        , x1_(x1)
        , y1_(y1)
        , x2_(x2)
        , y2_(y2)
        , r_(pen.width() / 2.0)
        , width_(rows.width())
    {
        const double shift = (pen.width() % 2 == 0) ? -0.5 : 0.0;
        ax_ = static_cast<double>(x1) + shift;
        ay_ = static_cast<double>(y1) + shift;
        dx_ = static_cast<double>(x2 - x1);
        dy_ = static_cast<double>(y2 - y1);
        lengthSquared_ = dx_ * dx_ + dy_ * dy_;

        // Clip the parameter range [t0, t1] of A + t (B - A) to the picture widened by the
        // radius and a pixel: the pen placed outside that cannot reach a pixel of the picture.
        const double margin = r_ + 1.0;
        const double minX = -margin;
        const double maxX = rows.width() - 1 + margin;
        const double minY = -margin;
        const double maxY = rows.height() - 1 + margin;
        const auto clip = [&](double p, double q) {
            // Keeps the part where p t <= q.
            if (p == 0.0)
                return q >= 0.0;
            const double t = q / p;
            if (p < 0.0)
                t0_ = std::max(t0_, t);
            else
                t1_ = std::min(t1_, t);
            return t0_ <= t1_;
        };
        if (!clip(-dx_, ax_ - minX) || !clip(dx_, maxX - ax_) || !clip(-dy_, ay_ - minY) || !clip(dy_, maxY - ay_))
            return;

        startShown_ = t0_ == 0.0;
        endShown_ = t1_ == 1.0;
        length_ = std::sqrt(lengthSquared_);
        const double yFrom = std::min(ay_ + t0_ * dy_, ay_ + t1_ * dy_) - r_;
        const double yTo = std::max(ay_ + t0_ * dy_, ay_ + t1_ * dy_) + r_;
        firstRow_ = static_cast<int>(std::max(0.0, std::ceil(yFrom)));
        lastRow_ = static_cast<int>(std::min(rows.height() - 1.0, std::floor(yTo)));
    }

    // The rows the pen reaches within the picture; none when lastRow() < firstRow().
    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }

    // The pixels of row y the pen covers, lo..hi (within -1 .. the width); false for none.
    bool span(int y, std::int64_t& lo, std::int64_t& hi) const
    {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        double from = infinity;
        double to = -infinity;
        // The pen at either end, placed on its end pixel.
        const auto stamp = [&](std::int64_t px, std::int64_t py) {
            const std::int64_t offset = y - py;
            if (offset < pen_->firstRow() || offset > pen_->lastRow())
                return;
            from = std::min(from, static_cast<double>(px + pen_->left(static_cast<int>(offset))));
            to = std::max(to, static_cast<double>(px + pen_->right(static_cast<int>(offset))));
        };
        if (startShown_)
            stamp(x1_, y1_);
        if (endShown_)
            stamp(x2_, y2_);
        // The band between: projection on the segment within [t0, t1], distance at most r.
        if (lengthSquared_ > 0.0) {
            const double t = y - ay_;
            double bandLo = -infinity;
            double bandHi = infinity;
            bool inside = true;
            if (dx_ != 0.0) {
                double u0 = (t0_ * lengthSquared_ - t * dy_) / dx_;
                double u1 = (t1_ * lengthSquared_ - t * dy_) / dx_;
                if (dx_ < 0.0)
                    std::swap(u0, u1);
                bandLo = std::max(bandLo, ax_ + u0);
                bandHi = std::min(bandHi, ax_ + u1);
            } else {
                const double along = t * dy_;
                inside = along >= t0_ * lengthSquared_ && along <= t1_ * lengthSquared_;
            }
            if (dy_ != 0.0) {
                double v0 = (t * dx_ - r_ * length_) / dy_;
                double v1 = (t * dx_ + r_ * length_) / dy_;
                if (dy_ < 0.0)
                    std::swap(v0, v1);
                bandLo = std::max(bandLo, ax_ + v0);
                bandHi = std::min(bandHi, ax_ + v1);
            } else {
                inside = inside && std::abs(t) <= r_;
            }
            if (inside && bandLo <= bandHi) {
                from = std::min(from, std::ceil(bandLo));
                to = std::max(to, std::floor(bandHi));
            }
        }
        if (from > to)
            return false;
        lo = static_cast<std::int64_t>(std::max(from, -1.0));
        hi = static_cast<std::int64_t>(std::min(to, static_cast<double>(width_)));
        return true;
    }

private:
    const PenShape* pen_;
    std::int64_t x1_;
    std::int64_t y1_;
    std::int64_t x2_;
    std::int64_t y2_;
    double r_;
    int width_;
    double ax_ = 0.0;
    double ay_ = 0.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
    double lengthSquared_ = 0.0;
    double length_ = 0.0;
    double t0_ = 0.0;
    double t1_ = 1.0;
    bool startShown_ = false;
    bool endShown_ = false;
    int firstRow_ = 0;
    int lastRow_ = -1;
};

} // namespace

void drawWideSegment(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::uint32_t pixel)
{
    const WideSegmentRows segment(rows, pen, x1, y1, x2, y2);
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    for (int y = segment.firstRow(); y <= segment.lastRow(); ++y)
        if (segment.span(y, lo, hi))
            rows.fillSpan(y, lo, hi, pixel);
}

void drawWideSegmentsByRows(const PixelRows& rows, const PenShape& pen, const std::vector<PenSegment>& segments)
{
    // Each segment's rows, and the segments by the first row they reach, in their order.
    std::vector<WideSegmentRows> shapes;
    shapes.reserve(segments.size());
    std::vector<std::vector<std::uint32_t>> startingAt(static_cast<size_t>(std::max(rows.height(), 0)));
    for (const PenSegment& s : segments) {
        shapes.emplace_back(rows, pen, s.x1, s.y1, s.x2, s.y2);
        const WideSegmentRows& shape = shapes.back();
        if (shape.firstRow() <= shape.lastRow())
            startingAt[static_cast<size_t>(shape.firstRow())].push_back(static_cast<std::uint32_t>(shapes.size() - 1));
    }

    // The segments that reach the current row, kept in their drawing order, so that on each
    // row a later segment covers an earlier one as it would when drawn after it.
    std::vector<std::uint32_t> active;
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    for (int y = 0; y < rows.height(); ++y) {
        const std::vector<std::uint32_t>& starting = startingAt[static_cast<size_t>(y)];
        if (!starting.empty()) {
            const auto middle = static_cast<std::ptrdiff_t>(active.size());
            active.insert(active.end(), starting.begin(), starting.end());
            std::inplace_merge(active.begin(), active.begin() + middle, active.end());
        }
        size_t kept = 0;
        for (const std::uint32_t index : active) {
            const WideSegmentRows& shape = shapes[index];
            if (shape.lastRow() < y)
                continue;
            active[kept++] = index;
            if (shape.span(y, lo, hi))
                rows.fillSpan(y, lo, hi, segments[index].pixel);
        }
        active.resize(kept);
    }
}
