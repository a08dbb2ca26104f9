/*
 * Converts between UTF-8 and code points with two tables indexed by sequence length. Both decoders
 * share takeCharacter(), which moves forward by at least one byte: the strict one gives up at the
 * first failure, the lenient one puts in a replacement and goes on. Encoding uses the same tables
 * the other way.
 */
#include "engine/core/Utf8.h"

#include <array>

namespace engine {
namespace {

/// By the length of a sequence: its smallest character, and the high bits of its first byte.
constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 5> leadOfLength{0, 0x00, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

/// Takes one character off the front of `text`, or one byte when no valid character starts there.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const std::string_view start = text;
    // The text must not be empty. On failure just this byte is gone, so the next try starts right
    // behind it.
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(start[0]);
    if (lead < 0x80) return lead;

    std::size_t length = 4;
    while (lead < leadOfLength[length]) --length;
    // Length 1 here means a continuation byte without a lead.
    if (length == 1 || start.size() < length) return std::nullopt;

    // E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t value = lead - leadOfLength[length];
    for (const char byte : start.substr(1, length - 1)) {
        if (!isContinuation(byte)) return std::nullopt;
        value = value << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // Refuses overlong forms such as C0 80 for 0, surrogates, and what leads from F8 up give,
    // which is beyond 0x10FFFF.
    if (value < smallestOfLength[length] || !isCharacter(value)) return std::nullopt;
    text = start.substr(length);
    return value;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        if (!character) return std::nullopt;
        characters += *character;
    }
    return characters;
}

std::u32string decodeUtf8Leniently(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text).value_or(replacementCharacter);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t given : characters) {
        const char32_t value = isCharacter(given) ? given : replacementCharacter;
        std::size_t length = 4;
        while (value < smallestOfLength[length]) --length;
        text += static_cast<char>(leadOfLength[length] | value >> 6 * (length - 1));
        while (--length > 0) text += static_cast<char>(0x80U | (value >> 6 * (length - 1) & 0x3FU));
    }
    return text;
}

std::string_view cutUtf8(std::string_view text, std::size_t maxBytes) {
    // Past this line text[maxBytes] exists, and is the first byte left out.
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && isContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

}  // namespace engine
