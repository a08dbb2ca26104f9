#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// Where each grapheme cluster of `text` begins, as indices of its characters, followed by its end. A
/// cluster is what a reader takes for one character: a letter with its accents, or an emoji sequence.
std::vector<std::size_t> graphemeBounds(std::u32string_view text);

}  // namespace engine
