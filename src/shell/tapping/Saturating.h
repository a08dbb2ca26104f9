#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Arithmetic that stops at the ends of the 64-bit range. Prices grow exponentially and get there.
namespace tessaroune::saturating {

inline constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t lowest = -highest;  ///< So that every result can be negated.

inline std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum) || sum < lowest) return b > 0 ? highest : lowest;
    return sum;
}

inline std::int64_t multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product) || product < lowest)
        return (a < 0) == (b < 0) ? highest : lowest;
    return product;
}

/// Cuts toward zero. What is not a number gives 0.
inline std::int64_t truncate(double value) {
    if (std::isnan(value)) return 0;
    if (std::abs(value) >= static_cast<double>(highest)) return value > 0 ? highest : lowest;
    return static_cast<std::int64_t>(value);
}

}  // namespace tessaroune::saturating
