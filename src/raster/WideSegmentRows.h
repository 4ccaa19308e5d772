#pragma once

#include "raster/PenShape.h"
#include "raster/PixelRows.h"
#include "raster/RowBound.h"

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
    friend class SegmentEdges;

    // The band between the ends, in row offset t = y - ay: its left and right edges where the
    // ends cut it off (perpendicular to the segment, at parameter tK) and along its sides.
    double endEdge(double tK, double t) const { return ax_ + (tK * lengthSquared_ - t * dy_) / dx_; }
    double leftSide(double t) const { return ax_ + (t * dx_ - r_ * length_) / dy_; }
    double rightSide(double t) const { return ax_ + (t * dx_ + r_ * length_) / dy_; }
    // For a segment along an axis, where the edges above give nothing: whether row offset t
    // lies between the ends (vertical) or within the radius (horizontal).
    bool withinAxisLimits(double t) const;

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

// The pixels lo..hi of one row; none when lo > hi.
struct RowSpan {
    std::int32_t lo;
    std::int32_t hi;
};

// The spans of a WideSegmentRows, each row as span() gives it, most of them without floating
// point. Between the rows the pens on the ends reach, a row's span is bounded by the band's
// sides and by its ends' edges, which move by the same amount from row to row: kept in fixed
// point they give the span at the cost of a few integer operations, except where the deciding
// edge lies too close to a pixel centre to tell; such rows, and the rows near the ends, are
// worked out by span().
class SegmentEdges {
public:
    SegmentEdges(const PixelRows& rows, const PenShape& pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2);

    const WideSegmentRows& shape() const { return shape_; }
    // Whether the pen reaches row y.
    bool reaches(int y) const { return y >= shape_.firstRow() && y <= shape_.lastRow(); }
    // Row y's span (y from the shape's first row to its last), clipped to -1 .. the width.
    RowSpan span(int y) const;

    // The rows where the span runs from the ceiling of the left side to the floor of the right
    // side, clipped: neither an end's edge nor the pen on an end comes into it; none when
    // sidesLast() < sidesFirst().
    int sidesFirst() const { return sidesFirst_; }
    int sidesLast() const { return sidesLast_; }
    RowBound::Fixed leftSide(int y) const { return sideLeft_.at(y - shape_.firstRow()); }
    RowBound::Fixed rightSide(int y) const { return sideRight_.at(y - shape_.firstRow()); }
    // The sides as bounds of their own, for a caller that keeps them: row y is
    // y - shape().firstRow() on them.
    const RowBound& leftSideBound() const { return sideLeft_; }
    const RowBound& rightSideBound() const { return sideRight_; }
    // The first and the last pixel of row y's span, clipped as span() clips, for a row
    // between sidesFirst() and sidesLast().
    std::int32_t sidesLo(int y) const;
    std::int32_t sidesHi(int y) const;

private:
    // The span of a plain row from the edges: false when they cannot tell.
    template <bool Ends, bool Sides>
    bool fromEdges(std::int64_t row, std::int64_t& from, std::int64_t& to) const;
    // A first and a last pixel clipped to -1 .. the width, none staying none.
    std::int32_t clippedLo(std::int64_t from) const;
    std::int32_t clippedHi(std::int64_t to) const;
    RowSpan exact(int y) const;

    WideSegmentRows shape_;
    bool hasEnds_ = false;  // the segment is not vertical: the ends' edges bound each row
    bool hasSides_ = false; // the segment is not horizontal: the sides bound each row
    // The rows whose span comes from the edges alone: no pen on an end reaches them, and
    // they lie within the ends of a vertical segment or the radius of a horizontal one.
    int plainFirst_ = 0;
    int plainLast_ = -1;
    int sidesFirst_ = 0;
    int sidesLast_ = -1;
    RowBound endLeft_;
    RowBound endRight_;
    RowBound sideLeft_;
    RowBound sideRight_;
};
