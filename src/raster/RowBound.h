#pragma once

#include <cstdint>

// The ceiling or the floor, row after row, of a value that changes by the same amount from
// one row to the next, kept in fixed point with 32 fractional bits so that a row costs one
// addition. The rows' values it stands for are worked out in floating point elsewhere, and
// their rounding decides on which side of an integer a value lies when it lies very close to
// one: within that margin the fixed-point value cannot tell, sure() says so, and the caller
// works that row out in floating point.
class RowBound {
public:
    RowBound() = default;
    // `first`: the value at the first row; `step`: its change per row, as one division
    // gives it; `error`: how far `first` and each row's floating-point value may lie from the
    // exact value; `rows`: how many rows will be walked. When the values do not fit or the
    // margin grows too wide to tell anything, usable() is false.
    RowBound(double first, double step, double error, std::int64_t rows);

    bool usable() const { return usable_; }
    // The current row's value lies clearly between two integers: ceil() and floor() hold.
    bool sure() const { return static_cast<std::uint32_t>(value_) > window_; }
    std::int64_t ceil() const { return (value_ >> 32) + 1; }
    std::int64_t floor() const { return value_ >> 32; }
    // Bounds on the ceiling and the floor that hold whether sure() or not.
    std::int64_t ceilAtMost() const { return (value_ >> 32) + 1; }
    std::int64_t floorAtLeast() const { return (value_ - window_) >> 32; }
    void next() { value_ += step_; }

private:
    std::int64_t value_ = 0; // the value plus the margin
    std::int64_t step_ = 0;
    std::uint32_t window_ = 0; // twice the margin
    bool usable_ = false;
};
