#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// The byte is not the first of its character.
constexpr bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80;
}

/// Nothing when `text` is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

/// Each byte that belongs to no valid character becomes the replacement character.
std::u32string decodeUtf8Leniently(std::string_view text);

/// A value that is no character becomes the replacement character.
std::string encodeUtf8(std::u32string_view characters);

/// The longest start of `text` that has at most `maxBytes` bytes and ends between two characters.
std::string_view cutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace engine
