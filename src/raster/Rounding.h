#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Reals become integers by rounding half to even (the default floating-point
// rounding mode), never half away from zero. Results saturate instead of wrapping.

inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

inline std::int32_t toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

// Values the original program kept in 16 bits. They are held in 32 bits here so
// nothing overflows; the name records where a value came from.
inline std::int32_t toInt16Value(double value)
{
    return toInt32(value);
}
