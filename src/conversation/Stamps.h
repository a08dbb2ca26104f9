#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A stamp is a local time of 14 digits, yyyymmddhhmmss. Stamps are shown and sorted by; waits are measured
// in Unix seconds.

namespace tessaroune {

std::string localStamp(std::int64_t unixSeconds);

/// A stamp moved on by the plain calendar, blind to daylight saving. Nothing when `stamp` is no valid time.
std::optional<std::string> stampAfter(std::string_view stamp, int seconds);

/// A stored stamp as a number with at least 12 digits; `fallback` when the text holds no hour and minute.
std::int64_t stampNumber(std::string_view stored, std::int64_t fallback);

/// The hour and minute of such a number, as "hh : mm".
std::string clockText(std::int64_t stamp);

}  // namespace tessaroune
