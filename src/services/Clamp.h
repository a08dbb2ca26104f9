#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessaroune {

/// The nearest value that an `int` holds.
constexpr int clampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace tessaroune
