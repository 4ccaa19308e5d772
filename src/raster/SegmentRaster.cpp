#include "raster/SegmentRaster.h"

#include "raster/WideSegmentRows.h"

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

// Paints a few rows so that each pixel takes the colour of the last span that covers it,
// while the spans come last first: a pixel is painted by the first span that reaches it and
// never again. What is painted of a row stays one run of pixels as long as each span
// overlaps or touches it; a row where a span lands apart from it is marked, painted no
// further, and left for repaint().
class LastSpanWins {
public:
    LastSpanWins(const PixelRows& rows, int top, int bottom)
        : rows_(rows), top_(top), painted_(static_cast<size_t>(bottom - top + 1))
    {
    }

    void paint(int y, std::int64_t lo, std::int64_t hi, std::uint32_t pixel)
    {
        lo = std::max<std::int64_t>(lo, 0);
        hi = std::min<std::int64_t>(hi, rows_.width() - 1);
        Run& run = painted_[static_cast<size_t>(y - top_)];
        if (lo > hi || run.apart)
            return;
        std::uint32_t* row = rows_.row(y);
        if (run.left > run.right) {
            fill(row, lo, hi, pixel);
            run.left = lo;
            run.right = hi;
            return;
        }
        if (hi < run.left - 1 || lo > run.right + 1) {
            run.apart = true;
            return;
        }
        if (lo < run.left) {
            fill(row, lo, run.left - 1, pixel);
            run.left = lo;
        }
        if (hi > run.right) {
            fill(row, run.right + 1, hi, pixel);
            run.right = hi;
        }
    }

    // Whether row y had a span land apart from what was painted of it.
    bool apart(int y) const { return painted_[static_cast<size_t>(y - top_)].apart; }

private:
    struct Run {
        std::int64_t left = 0;
        std::int64_t right = -1;
        bool apart = false;
    };

    static void fill(std::uint32_t* row, std::int64_t from, std::int64_t to, std::uint32_t pixel)
    {
        for (std::int64_t x = from; x <= to; ++x)
            row[x] = pixel;
    }

    const PixelRows& rows_;
    int top_;
    std::vector<Run> painted_;
};

// Rows painted together: the pixels of so many rows stay in the cache while every segment
// that reaches them is walked down them.
constexpr int kRowsTogether = 32;

} // namespace

void drawWideSegment(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, std::uint32_t pixel)
{
    const WideSegmentRows segment(rows, pen, x1, y1, x2, y2);
    WideSegmentWalk(segment).walkTo(segment.lastRow(),
                                    [&](int y, std::int64_t lo, std::int64_t hi) { rows.fillSpan(y, lo, hi, pixel); });
}

void drawWideSegmentsByRows(const PixelRows& rows, const PenShape& pen, const std::vector<PenSegment>& segments)
{
    // Each segment's rows and its walk down them, and the segments by the group of rows
    // they first reach, in their order.
    std::vector<WideSegmentRows> shapes;
    std::vector<WideSegmentWalk> walks;
    shapes.reserve(segments.size());
    walks.reserve(segments.size());
    const int groups = (std::max(rows.height(), 0) + kRowsTogether - 1) / kRowsTogether;
    std::vector<std::vector<std::uint32_t>> startingIn(static_cast<size_t>(groups));
    for (const PenSegment& s : segments) {
        shapes.emplace_back(rows, pen, s.x1, s.y1, s.x2, s.y2);
        walks.emplace_back(shapes.back());
        const WideSegmentRows& shape = shapes.back();
        if (shape.firstRow() <= shape.lastRow())
            startingIn[static_cast<size_t>(shape.firstRow() / kRowsTogether)].push_back(static_cast<std::uint32_t>(shapes.size() - 1));
    }

    // The segments that reach the current rows, kept in their drawing order.
    std::vector<std::uint32_t> active;
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    for (int group = 0; group < groups; ++group) {
        const int top = group * kRowsTogether;
        const int bottom = std::min(top + kRowsTogether, rows.height()) - 1;
        const std::vector<std::uint32_t>& starting = startingIn[static_cast<size_t>(group)];
        if (!starting.empty()) {
            const auto middle = static_cast<std::ptrdiff_t>(active.size());
            active.insert(active.end(), starting.begin(), starting.end());
            std::inplace_merge(active.begin(), active.begin() + middle, active.end());
        }

        // The last segment first: each pixel keeps the colour of the first span to reach it.
        LastSpanWins painter(rows, top, bottom);
        for (auto index = active.rbegin(); index != active.rend(); ++index) {
            const std::uint32_t pixel = segments[*index].pixel;
            walks[*index].walkTo(bottom, [&](int y, std::int64_t from, std::int64_t to) { painter.paint(y, from, to, pixel); });
        }
        // A row whose spans did not join up is painted again, every span in order.
        for (int y = top; y <= bottom; ++y) {
            if (!painter.apart(y))
                continue;
            for (const std::uint32_t index : active)
                if (y >= shapes[index].firstRow() && y <= shapes[index].lastRow() && shapes[index].span(y, lo, hi))
                    rows.fillSpan(y, lo, hi, segments[index].pixel);
        }

        std::erase_if(active, [&](std::uint32_t index) { return shapes[index].lastRow() <= bottom; });
    }
}
