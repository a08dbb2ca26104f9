#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaroune {

/// The letters from `first` up to, but not including, `end`, counted in characters.
struct TagRange {
    std::string name;
    int first = 0;
    int end = 0;

    friend bool operator==(const TagRange&, const TagRange&) = default;
};

struct TaggedText {
    std::optional<std::string> text;  ///< Nothing for malformed markup.
    std::vector<TagRange> ranges;     ///< Those read before any error.
};

/// Takes spans of the form `{tag="name"}text{/tag}` out of their markers. Tags may follow one another;
/// the range of one that holds another is not corrected for it.
TaggedText readTags(std::u32string markup);

}  // namespace tessaroune
