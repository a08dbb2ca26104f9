/*
 * Converts between Unix seconds, 14-digit stamps and the numbers by which stored stamps are sorted
 * and shown. Every stamp made here leaves through `formatStamp`; `stampAfter` first sends its
 * input through `parseStamp`, which refuses anything but a real time. `clockText` cuts digits out
 * by position, so it relies on the length that `stampNumber` checks for.
 */
#include "conversation/Stamps.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace tessaroune {
namespace {

constexpr std::size_t stampLength = 14;
// The smallest number of 12 digits, yyyymmddhhmm, the shortest form that still holds an hour and a
// minute.
constexpr std::int64_t smallestWithMinutes = 100'000'000'000;
constexpr std::int64_t stampForZero = 201610011200;

std::string formatStamp(const std::tm& time) {
    return engine::format("%04d%02d%02d%02d%02d%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                          time.tm_hour, time.tm_min, time.tm_sec);
}

std::optional<std::chrono::sys_seconds> parseStamp(std::string_view stamp) {
    using namespace std::chrono;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (stamp.size() != stampLength || !std::ranges::all_of(stamp, isDigit)) return std::nullopt;

    const auto field = [stamp](std::size_t start, std::size_t length) {
        return static_cast<int>(engine::leadingInteger(stamp.substr(start, length)).value_or(0));
    };
    const year_month_day date = year(field(0, 4)) / field(4, 2) / field(6, 2);
    const hours hour(field(8, 2));
    const minutes minute(field(10, 2));
    const seconds second(field(12, 2));
    // Digits alone would let 30 February or hour 24 through; `ok()` refuses the first, the range
    // checks the second.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return sys_days(date) + hour + minute + second;
}

}  // namespace

std::string localStamp(std::int64_t unixSeconds) {
    return formatStamp(engine::localTime(unixSeconds));
}

std::optional<std::string> stampAfter(std::string_view stamp, int seconds) {
    const auto start = parseStamp(stamp);
    if (!start) return std::nullopt;

    // Universal time serves as the calendar without daylight saving.
    const std::time_t sum = start->time_since_epoch().count() + seconds;
    std::tm fields{};
    gmtime_r(&sum, &fields);
    return formatStamp(fields);
}

std::int64_t stampNumber(std::string_view stored, std::int64_t fallback) {
    const std::int64_t number = engine::leadingInteger(stored).value_or(fallback);
    // A stored "0" becomes 201610011200, which `clockText` shows as "12 : 00". A short number such
    // as 2016 takes the fallback instead.
    if (number == 0) return stampForZero;
    return number >= smallestWithMinutes ? number : fallback;
}

std::string clockText(std::int64_t stamp) {
    // `substr` throws when its start lies past the end, so a short number must not get here.
    const std::string digits = std::to_string(stamp);
    return digits.substr(8, 2) + " : " + digits.substr(10, 2);
}

}  // namespace tessaroune
