#pragma once

#include <cstdint>

// One edge of a band across the rows: a value that changes by the same amount from one row to
// the next, kept in fixed point with 32 fractional bits, so that any row's value costs one
// multiplication and one addition, exactly. The rows' values it stands for are worked out in
// floating point elsewhere, and their rounding decides on which side of an integer a value
// lies when it lies very close to one. The fixed-point value carries a margin that bounds how
// far the floating-point value may lie from it: where an integer falls within that margin the
// fixed-point value cannot tell, and the caller works that row out in floating point.
class RowBound {
public:
    // The bound in one row: the floating-point value lies in [low(), high()].
    struct Fixed {
        std::int64_t value; // high()
        std::uint32_t window;

        std::int64_t high() const { return value; }
        std::int64_t low() const { return value - window; }
        // No integer lies within the margin: ceil() and floor() hold.
        bool sure() const { return static_cast<std::uint32_t>(value) > window; }
        std::int64_t ceil() const { return (value >> 32) + 1; }
        std::int64_t floor() const { return value >> 32; }
        // Bounds on the ceiling and the floor that hold whether sure() or not.
        std::int64_t ceilAtMost() const { return (value >> 32) + 1; }
        std::int64_t floorAtLeast() const { return low() >> 32; }
    };

    RowBound() = default;
    // `first`: the value at the first row; `step`: its change per row, as one division
    // gives it; `error`: how far `first` and each row's floating-point value may lie from the
    // exact value; `rows`: how many rows it will be asked about. When the values do not fit or
    // the margin grows too wide to tell anything, usable() is false.
    RowBound(double first, double step, double error, std::int64_t rows);

    bool usable() const { return usable_; }
    // The bound `row` rows past the first (0 .. rows - 1).
    Fixed at(std::int64_t row) const { return {value_ + row * step_, window_}; }

private:
    std::int64_t value_ = 0; // the first value plus the margin
    std::int64_t step_ = 0;
    std::uint32_t window_ = 0; // twice the margin
    bool usable_ = false;
};
