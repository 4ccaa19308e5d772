#pragma once

#include <cstdint>
#include <vector>

// The pixels a round pen of diameter w covers around the pixel it is placed on: those whose
// centres lie within w/2 of the pen's centre. For an odd w the centre is the pixel's centre;
// for an even w it sits half a pixel up and left, so the pen spans exactly w pixels each way.
class PenShape {
public:
    explicit PenShape(int width);

    int width() const { return width_; }
    // Row offsets covered, firstRow() .. lastRow(), relative to the pixel the pen is on.
    int firstRow() const { return firstRow_; }
    int lastRow() const { return firstRow_ + static_cast<int>(left_.size()) - 1; }
    // Column offsets covered in a row offset between firstRow() and lastRow(), both included.
    int left(int rowOffset) const { return left_[rowOffset - firstRow_]; }
    int right(int rowOffset) const { return right_[rowOffset - firstRow_]; }

private:
    int width_;
    int firstRow_;
    std::vector<int> left_;
    std::vector<int> right_;
};

// Largest s with s * s <= n.
std::uint64_t integerSqrt(std::uint64_t n);
