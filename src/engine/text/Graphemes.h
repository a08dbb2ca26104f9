#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// Where each grapheme cluster of `text` begins, as indices of its characters, followed by its end. A
/// cluster is what a reader takes for one character: a letter with its accents, or an emoji sequence.
std::vector<std::size_t> graphemeBounds(std::u32string_view text);

/// A character that shows nothing wherever it stands: a joiner, a direction mark, a variation selector,
/// a filler such as U+3164.
bool isInvisible(char32_t character);

/// An accent or another mark that belongs on the letter before it.
bool isMark(char32_t character);

/// A gap of any width.
bool isSpace(char32_t character);

}  // namespace engine
