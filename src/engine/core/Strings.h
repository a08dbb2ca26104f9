#pragma once

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A text in printf's format; the compiler checks the arguments.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// The decimal number at the start of `text`, after optional blanks and a sign. Nothing when there is
/// no digit or the number does not fit.
std::optional<std::int64_t> leadingInteger(std::string_view text);
/// The same for a number that has to fit an int.
std::optional<int> leadingInt(std::string_view text);

/// The same for a `float` or a `double`, with an optional fraction and exponent, whatever the locale. 0 when
/// there is none; one beyond the type's range is held to it.
template <class Real>
Real leadingReal(std::string_view text);

/// As printf's %g writes it with up to 17 significant digits, whatever the locale.
std::string formatReal(double value, int digits);

/// Without the blanks at either end.
std::string_view trimmed(std::string_view text);

/// Only A to Z change, whatever the locale.
std::string lowerCase(std::string_view text);

constexpr bool isControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The standard alphabet, padded, without line breaks.
std::string encodeBase64(std::string_view bytes);

/// Skips characters outside the alphabet and stops at the first "=". A single character left over
/// makes the whole result empty.
std::string decodeBase64(std::string_view text);

}  // namespace engine
