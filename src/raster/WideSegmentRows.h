#pragma once

#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/RowBound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The rows of the pen swept along a segment between two whole-pixel points: every pixel whose
// centre lies within the pen's radius of the segment (shifted half a pixel up and left for
// even widths, as the pen is), with the pen placed on each end that lies near the picture.
// The segment is clipped to the picture once; then each row's span is worked out on its own,
// so the rows can be asked in any order.
class WideSegmentRows {
public:
    WideSegmentRows(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1,
                    std::int64_t x2, std::int64_t y2);

    // The rows the pen reaches within the picture; none when lastRow() < firstRow().
    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }

    // The pixels of row y the pen covers, lo..hi (within -1 .. the width); false for none.
    bool span(int y, std::int64_t& lo, std::int64_t& hi) const;

private:
    friend class WideSegmentWalk;

    // The band between the ends, in row offset t = y - ay: its left and right edges where the
    // ends cut it off (perpendicular to the segment, at parameter tK) and along its sides.
    double endEdge(double tK, double t) const { return ax_ + (tK * lengthSquared_ - t * dy_) / dx_; }
    double leftSide(double t) const { return ax_ + (t * dx_ - r_ * length_) / dy_; }
    double rightSide(double t) const { return ax_ + (t * dx_ + r_ * length_) / dy_; }
    // For a segment along an axis, where the edges above give nothing: whether row offset t
    // lies between the ends (vertical) or within the radius (horizontal).
    bool withinAxisLimits(double t) const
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

// Goes down the rows of a WideSegmentRows from its first row to its last and gives each row's
// span exactly as span() does. The band's edges move by the same amount from row to row, so
// most rows cost a few integer additions; rows that the pen on an end reaches, and rows where
// the deciding edge lies too close to a pixel centre for the fixed-point edges to tell, are
// worked out by span().
class WideSegmentWalk {
public:
    explicit WideSegmentWalk(const WideSegmentRows& shape);

    // The row the walk is at.
    int row() const { return y_; }
    // Goes down to row `last` (at most the last row), calling paint(y, lo, hi) with the span
    // of each row that has one, as span() gives it.
    template <typename Paint>
    void walkTo(int last, Paint&& paint);

private:
    struct Edges {
        RowBound endLeft;
        RowBound endRight;
        RowBound sideLeft;
        RowBound sideRight;
        void next()
        {
            endLeft.next();
            endRight.next();
            sideLeft.next();
            sideRight.next();
        }
    };
    enum class Row { Empty, Spanned, Unsure };
    // The span of a plain row from the edges.
    Row fromEdges(const Edges& edges, std::int64_t& lo, std::int64_t& hi) const;

    const WideSegmentRows* shape_;
    int y_;
    bool hasEnds_ = false;  // the segment is not vertical: the ends' edges bound each row
    bool hasSides_ = false; // the segment is not horizontal: the sides bound each row
    // The rows whose span is the band between the edges alone: no pen on an end reaches
    // them, and they lie within the ends of a vertical segment or the radius of a horizontal one.
    int plainFirst_ = 0;
    int plainLast_ = -1;
    Edges edges_;
};

inline WideSegmentWalk::Row WideSegmentWalk::fromEdges(const Edges& edges, std::int64_t& lo, std::int64_t& hi) const
{
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (hasEnds_ && hasSides_) {
        // On each side the edge further in decides.
        const RowBound& sl = edges.sideLeft;
        const RowBound& el = edges.endLeft;
        const RowBound& sr = edges.sideRight;
        const RowBound& er = edges.endRight;
        if (sl.sure() && el.ceilAtMost() <= sl.ceil())
            from = sl.ceil();
        else if (el.sure() && sl.ceilAtMost() <= el.ceil())
            from = el.ceil();
        else
            return Row::Unsure;
        if (sr.sure() && er.floorAtLeast() >= sr.floor())
            to = sr.floor();
        else if (er.sure() && sr.floorAtLeast() >= er.floor())
            to = er.floor();
        else
            return Row::Unsure;
    } else {
        const RowBound& left = hasSides_ ? edges.sideLeft : edges.endLeft;
        const RowBound& right = hasSides_ ? edges.sideRight : edges.endRight;
        if (!left.sure() || !right.sure())
            return Row::Unsure;
        from = left.ceil();
        to = right.floor();
    }
    if (from > to)
        return Row::Empty;
    lo = std::max<std::int64_t>(from, -1);
    hi = std::min<std::int64_t>(to, shape_->width_);
    return Row::Spanned;
}

template <typename Paint>
void WideSegmentWalk::walkTo(int last, Paint&& paint)
{
    last = std::min(last, shape_->lastRow());
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    while (y_ <= last) {
        if (y_ < plainFirst_ || y_ > plainLast_) {
            if (shape_->span(y_, lo, hi))
                paint(y_, lo, hi);
            edges_.next();
            ++y_;
            continue;
        }
        const int runLast = std::min(last, plainLast_);
        Edges edges = edges_;
        for (; y_ <= runLast; ++y_) {
            const Row row = fromEdges(edges, lo, hi);
            if (row == Row::Spanned || (row == Row::Unsure && shape_->span(y_, lo, hi)))
                paint(y_, lo, hi);
            edges.next();
        }
        edges_ = edges;
    }
}
