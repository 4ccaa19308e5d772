/*
 * Rasterizes a wide segment row by row. Each row's pixels are the union of the pen stamped on each
 * visible end and a band bounded by two end edges and two side edges. WideSegmentRows::span
 * computes that union exactly in doubles. SegmentEdges builds a RowBound for each band edge so
 * that most rows take their span from those bounds. A row falls back to the exact span where a
 * bound is not sure or an end stamp reaches it. plainFirst_..plainLast_ are the rows free of
 * stamps, and sidesFirst_..sidesLast_ are the rows where the sides alone decide.
 */
#include "raster/WideSegmentRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

WideSegmentRows::WideSegmentRows(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                                 std::int64_t x2, std::int64_t y2)
    : pen_(&pen)
    , x1_(x1)
    , y1_(y1)
    , x2_(x2)
    , y2_(y2)
    , r_(pen.width() / 2.0)
    , width_(rows.width())
{
    // An even-width pen has its centre between pixels, so the start moves half a pixel toward
    // negative x and y: width 4 and x1 = 10 give ax_ = 9.5.
    const double shift = (pen.width() % 2 == 0) ? -0.5 : 0.0;
    ax_ = static_cast<double>(x1) + shift;
    ay_ = static_cast<double>(y1) + shift;
    dx_ = static_cast<double>(x2 - x1);
    dy_ = static_cast<double>(y2 - y1);
    // A zero length means a point; span then skips the band and draws only the stamps.
    lengthSquared_ = dx_ * dx_ + dy_ * dy_;

    // Clip the parameter range [t0, t1] of A + t (B - A) to the picture widened by the
    // radius and a pixel: the pen placed outside that cannot reach a pixel of the picture.
    const double margin = r_ + 1.0;
    const double minX = -margin;
    const double maxX = rows.width() - 1 + margin;
    const double minY = -margin;
    const double maxY = rows.height() - 1 + margin;
    // Clips the segment to each boundary in turn. A negative p raises t0_ and a positive p lowers
    // t1_; for example, ax_ = -10, dx_ = 20 and margin 3 give t = -7 / -20 = 0.35, where x = -3 =
    // minX.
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
    // A segment that misses the widened picture returns here, before the visible rows are set.
    if (!clip(-dx_, ax_ - minX) || !clip(dx_, maxX - ax_) || !clip(-dy_, ay_ - minY) || !clip(dy_, maxY - ay_))
        return;

    // An end is stamped only where clipping left it in place; a clipped-off end lies beyond the
    // picture by more than the radius.
    startShown_ = t0_ == 0.0;
    endShown_ = t1_ == 1.0;
    length_ = std::sqrt(lengthSquared_);
    // The rows covered are the clipped y-extent widened by r, rounded inward and clamped; y from
    // 3.2 to 7 with r = 2 gives rows 2..9.
    const double yFrom = std::min(ay_ + t0_ * dy_, ay_ + t1_ * dy_) - r_;
    const double yTo = std::max(ay_ + t0_ * dy_, ay_ + t1_ * dy_) + r_;
    firstRow_ = static_cast<int>(std::max(0.0, std::ceil(yFrom)));
    lastRow_ = static_cast<int>(std::min(rows.height() - 1.0, std::floor(yTo)));
}

// For a vertical segment, the projection t * dy_ is compared against t0_ and t1_ scaled by
// lengthSquared_, which avoids a division. For a horizontal one, the row must lie within r of the
// line.
bool WideSegmentRows::withinAxisLimits(double t) const
{
    bool inside = true;
    if (dx_ == 0.0) {
        const double along = t * dy_;
        inside = along >= t0_ * lengthSquared_ && along <= t1_ * lengthSquared_;
    }
    if (dy_ == 0.0)
        inside = inside && std::abs(t) <= r_;
    return inside;
}

// from and to start as an empty interval, and each part widens it. A row that no part reaches
// returns false.
bool WideSegmentRows::span(int y, std::int64_t& lo, std::int64_t& hi) const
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
        // t is the row's vertical offset from the shifted start.
        const double t = y - ay_;
        double bandLo = -infinity;
        double bandHi = infinity;
        if (dx_ != 0.0) {
            double u0 = endEdge(t0_, t);
            double u1 = endEdge(t1_, t);
            // When dx_ is negative the t0 and t1 edges trade sides, so bandLo is always taken from
            // the left one.
            if (dx_ < 0.0)
                std::swap(u0, u1);
            bandLo = std::max(bandLo, u0);
            bandHi = std::min(bandHi, u1);
        }
        if (dy_ != 0.0) {
            double v0 = leftSide(t);
            double v1 = rightSide(t);
            if (dy_ < 0.0)
                std::swap(v0, v1);
            bandLo = std::max(bandLo, v0);
            bandHi = std::min(bandHi, v1);
        }
        // A row past the band's limits leaves bandLo > bandHi or fails the axis check, and then
        // only the stamps count for it.
        if (withinAxisLimits(t) && bandLo <= bandHi) {
            from = std::min(from, std::ceil(bandLo));
            to = std::max(to, std::floor(bandHi));
        }
    }
    if (from > to)
        return false;
    // Clamping to -1..width_ keeps infinities and huge values convertible while leaving them just
    // off the picture.
    lo = static_cast<std::int64_t>(std::max(from, -1.0));
    hi = static_cast<std::int64_t>(std::min(to, static_cast<double>(width_)));
    return true;
}

namespace {

// Narrows first..last to the rows where g(y) >= 0, g being linear in y.
template <typename Linear>
void keepWhereNonNegative(int& first, int& last, Linear g)
{
    // Because g is linear, the kept rows form one run at one end, and bisection finds its
    // boundary.
    if (first > last)
        return;
    const bool firstKept = g(first) >= 0;
    const bool lastKept = g(last) >= 0;
    if (firstKept && lastKept)
        return;
    if (!firstKept && !lastKept) {
        last = first - 1;
        return;
    }
    int lo = first;
    int hi = last;
    // lo keeps the first row's sign and hi the last row's. For g(y) = 5 - y on 0..10, the search
    // ends with last = 5.
    while (hi - lo > 1) {
        const int middle = lo + (hi - lo) / 2;
        ((g(middle) >= 0) == firstKept ? lo : hi) = middle;
    }
    if (firstKept)
        last = lo;
    else
        first = hi;
}

} // namespace

SegmentEdges::SegmentEdges(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                           std::int64_t x2, std::int64_t y2)
    : shape_(rows, pen, x1, y1, x2, y2)
{
    const WideSegmentRows& s = shape_;
    // An invisible segment, or a point, builds no bounds here.
    if (s.lastRow() < s.firstRow() || s.lengthSquared_ == 0.0)
        return;
    hasEnds_ = s.dx_ != 0.0;
    hasSides_ = s.dy_ != 0.0;
    const std::int64_t rowCount = static_cast<std::int64_t>(s.lastRow()) - s.firstRow() + 1;
    const double t = s.firstRow() - s.ay_;
    const double farthest = std::max(std::abs(t), std::abs(s.lastRow() - s.ay_));
    // How far a row's floating-point edge may lie from the exact one: a few roundings, each
    // relative to the largest value it works on, with a wide allowance.
    const auto allowance = [&](double worked, double divisor) { return 0x1p-48 * (worked / std::abs(divisor) + std::abs(s.ax_) + 1.0); };
    bool usable = true;
    if (hasEnds_) {
        // The end edge is perpendicular to the segment, so its x moves by -dy/dx per row. For dx_
        // > 0 the t0 edge lies on the left, and for dx_ < 0 the t1 edge does.
        const double leftT = s.dx_ > 0.0 ? s.t0_ : s.t1_;
        const double rightT = s.dx_ > 0.0 ? s.t1_ : s.t0_;
        const double step = -s.dy_ / s.dx_;
        const double worked = farthest * std::abs(s.dy_);
        endLeft_ = RowBound(s.endEdge(leftT, t), step, allowance(std::abs(leftT * s.lengthSquared_) + worked, s.dx_), rowCount);
        endRight_ = RowBound(s.endEdge(rightT, t), step, allowance(std::abs(rightT * s.lengthSquared_) + worked, s.dx_), rowCount);
        // If a bound cannot be built, the constructor stops, leaving the fast row ranges at their
        // initial values.
        usable = endLeft_.usable() && endRight_.usable();
    }
    if (hasSides_) {
        // The sides run parallel to the segment, so their x moves by dx/dy per row.
        const double step = s.dx_ / s.dy_;
        const double error = allowance(farthest * std::abs(s.dx_) + s.r_ * s.length_, s.dy_);
        sideLeft_ = RowBound(s.dy_ > 0.0 ? s.leftSide(t) : s.rightSide(t), step, error, rowCount);
        sideRight_ = RowBound(s.dy_ > 0.0 ? s.rightSide(t) : s.leftSide(t), step, error, rowCount);
        usable = usable && sideLeft_.usable() && sideRight_.usable();
    }
    if (!usable)
        return;

    // The pen on the upper end reaches the rows from the top down, the one on the lower end
    // the rows from the bottom up.
    plainFirst_ = s.firstRow();
    plainLast_ = s.lastRow();
    // The upper end's stamp reaches down to endY + the pen's lastRow, so plain rows start after
    // it; with y = 10 and pen rows -2..2, that is row 13. The clamps keep the range within
    // firstRow - 1..lastRow + 1.
    const auto leaveStamp = [&](std::int64_t endY, bool upper) {
        if (upper)
            plainFirst_ = static_cast<int>(std::clamp<std::int64_t>(endY + s.pen_->lastRow() + 1, plainFirst_, s.lastRow() + 1));
        else
            plainLast_ = static_cast<int>(std::clamp<std::int64_t>(endY + s.pen_->firstRow() - 1, s.firstRow() - 1, plainLast_));
    };
    // When y1 == y2 the start counts as the upper end and the end as the lower end.
    if (s.startShown_)
        leaveStamp(s.y1_, s.y1_ <= s.y2_);
    if (s.endShown_)
        leaveStamp(s.y2_, s.y2_ < s.y1_);
    // Rows beyond the ends of a segment along an axis lie at the top and the bottom.
    if (!(hasEnds_ && hasSides_)) {
        // An axis-aligned segment's band limit is checked by withinAxisLimits rather than by a
        // bound, so the rows that fail it are trimmed from both ends into the exact path.
        while (plainFirst_ <= plainLast_ && !s.withinAxisLimits(plainFirst_ - s.ay_))
            ++plainFirst_;
        while (plainFirst_ <= plainLast_ && !s.withinAxisLimits(plainLast_ - s.ay_))
            --plainLast_;
    }

    if (!hasSides_)
        return;
    sidesFirst_ = plainFirst_;
    sidesLast_ = plainLast_;
    // Keeps the rows where the left side's low bound is at or past the left end edge's high bound,
    // and the right end edge's low bound is at or past the right side's high bound. __int128 keeps
    // these differences from overflowing.
    if (hasEnds_) {
        // Where each side lies surely within the end's edge on its side, the side decides.
        keepWhereNonNegative(sidesFirst_, sidesLast_, [&](int y) {
            const std::int64_t row = y - s.firstRow();
            return static_cast<__int128>(sideLeft_.at(row).low()) - endLeft_.at(row).high();
        });
        keepWhereNonNegative(sidesFirst_, sidesLast_, [&](int y) {
            const std::int64_t row = y - s.firstRow();
            return static_cast<__int128>(endRight_.at(row).low()) - sideRight_.at(row).high();
        });
    }
}

// Beyond the picture a first pixel stays right of any last one, and a last left of any first.
inline std::int32_t SegmentEdges::clippedLo(std::int64_t from) const
{
    // Width 100 and a span of 150..200 give lo 101 and hi 100, which is an empty span.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(from, -1, shape_.width_ + 1));
}

inline std::int32_t SegmentEdges::clippedHi(std::int64_t to) const
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(to, -2, shape_.width_));
}

RowSpan SegmentEdges::exact(int y) const
{
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    // A row with no pixels returns the empty span {1, 0}.
    if (!shape_.span(y, lo, hi))
        return {1, 0};
    return {clippedLo(lo), clippedHi(hi)};
}

template <bool Ends, bool Sides>
inline bool SegmentEdges::fromEdges(std::int64_t row, std::int64_t& from, std::int64_t& to) const
{
    if constexpr (Ends && Sides) {
        // On each side the edge further in decides.
        const RowBound::Fixed sl = sideLeft_.at(row);
        const RowBound::Fixed el = endLeft_.at(row);
        const RowBound::Fixed sr = sideRight_.at(row);
        const RowBound::Fixed er = endRight_.at(row);
        // The side decides when it is sure and the end edge's ceiling cannot exceed it; otherwise
        // the end edge decides when it is sure and the side cannot exceed it. If neither is
        // certain, the row goes to the exact path.
        if (sl.sure() && el.ceilAtMost() <= sl.ceil())
            from = sl.ceil();
        else if (el.sure() && sl.ceilAtMost() <= el.ceil())
            from = el.ceil();
        else
            return false;
        if (sr.sure() && er.floorAtLeast() >= sr.floor())
            to = sr.floor();
        else if (er.sure() && sr.floorAtLeast() >= er.floor())
            to = er.floor();
        else
            return false;
        return true;
    } else {
        const RowBound::Fixed left = Sides ? sideLeft_.at(row) : endLeft_.at(row);
        const RowBound::Fixed right = Sides ? sideRight_.at(row) : endRight_.at(row);
        // With one kind of edge, both of its bounds must be sure to be used.
        if (!left.sure() || !right.sure())
            return false;
        from = left.ceil();
        to = right.floor();
        return true;
    }
}

RowSpan SegmentEdges::span(int y) const
{
    // Rows outside the plain range are reached by an end stamp and are computed exactly.
    if (y < plainFirst_ || y > plainLast_)
        return exact(y);
    const std::int64_t row = y - shape_.firstRow();
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool known = false;
    // The template instance is chosen from which kinds of edges the segment has.
    if (hasEnds_ && hasSides_)
        known = fromEdges<true, true>(row, from, to);
    else if (hasSides_)
        known = fromEdges<false, true>(row, from, to);
    else
        known = fromEdges<true, false>(row, from, to);
    if (!known)
        return exact(y);
    return {clippedLo(from), clippedHi(to)};
}

std::int32_t SegmentEdges::sidesLo(int y) const
{
    const RowBound::Fixed left = leftSide(y);
    // Where the left side is not sure, the low end of the exact span stands in for it.
    return left.sure() ? clippedLo(left.ceil()) : exact(y).lo;
}

std::int32_t SegmentEdges::sidesHi(int y) const
{
    const RowBound::Fixed right = rightSide(y);
    // Where the right side is not sure, the high end of the exact span stands in for it.
    return right.sure() ? clippedHi(right.floor()) : exact(y).hi;
}
