/*
 * Formats, parses and encodes text. The number readers trim blanks, deal with the signs that
 * from_chars would not take as wanted, and leave the rest to it; what follows the number is
 * ignored. Both base64 directions shift bits through an unsigned and count those still to be used.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerSymbol = 6;
constexpr int bitsPerByte = 8;
constexpr unsigned symbolMask = 0x3F;

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list again;
    // vsnprintf uses up the list, and a long text needs a second pass, hence the copy.
    va_copy(again, arguments);
    std::array<char, 128> buffer{};
    const auto length = static_cast<std::size_t>(
        std::max(0, std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments)));
    std::string text(buffer.data(), std::min(length, buffer.size()));
    // From 128 characters on the buffer holds only a cut text, so it is written again in full. The
    // extra one in the size is for the terminator, which falls on the string's own.
    if (length >= buffer.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, pattern, again);
    }
    va_end(again);
    return text;
}

std::optional<std::int64_t> leadingInteger(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus but no plus. "+5" gives 5, while "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}

std::optional<int> leadingInt(std::string_view text) {
    const auto number = leadingInteger(text);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

template <class Real>
Real leadingReal(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // `from_chars` would also take "inf", "nan" and a second sign.
    if (text.find_first_of("0123456789.") != 0) return 0;

    // Stays 0 when no number can be read, as for a lone ".".
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // It does not tell too large from too small; a stream gives the largest value for the one and 0 for the
    // other.
    if (error == std::errc::result_out_of_range) std::istringstream(std::string(text.data(), end)) >> value;
    return negative ? -value : value;
}

template float leadingReal(std::string_view);
template double leadingReal(std::string_view);

std::string formatReal(double value, int digits) {
    // With 17 digits the longest text has 24 characters, as in "-1.2345678901234567e-308".
    std::array<char, 32> text{};
    return {text.data(),
            std::to_chars(text.begin(), text.end(), value, std::chars_format::general, digits).ptr};
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For blanks alone the search gives npos, and the whole text goes.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Older bits fall off the top; only the lowest `count` are still needed.
        bits = bits << bitsPerByte | static_cast<unsigned char>(byte);
        for (count += bitsPerByte; count >= bitsPerSymbol; count -= bitsPerSymbol) {
            text += base64Alphabet[bits >> (count - bitsPerSymbol) & symbolMask];
        }
    }
    // One byte leaves 2 bits and two leave 4, filled up with zeros on the right: "M" (0x4D) gives
    // "T", then 01 becomes 010000, a "Q", and padding makes "TQ==".
    if (count > 0) text += base64Alphabet[bits << (bitsPerSymbol - count) & symbolMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char symbol : text.substr(0, text.find('='))) {
        const std::size_t value = base64Alphabet.find(symbol);
        if (value == std::string_view::npos) continue;
        bits = bits << bitsPerSymbol | static_cast<unsigned>(value);
        count += bitsPerSymbol;
        if (count >= bitsPerByte) {
            count -= bitsPerByte;
            bytes += static_cast<char>(bits >> count);
        }
    }
    // Four symbols leave 0 bits, three leave 2 and two leave 4, which are dropped. Six remain only
    // after a lone symbol, too few for a byte.
    return count == bitsPerSymbol ? std::string() : bytes;
}

}  // namespace engine
