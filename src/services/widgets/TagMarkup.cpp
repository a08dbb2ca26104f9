/*
 * Turns tagged markup into plain text and named character ranges by removing the markers one after
 * another from a single UTF-32 string. Offsets are therefore counted in characters, and UTF-8 is
 * made only for the results.
 */
#include "services/widgets/TagMarkup.h"

#include "engine/core/Utf8.h"

namespace tessaroune {
namespace {

constexpr std::u32string_view openingMarker = U"{tag=\"";
constexpr std::u32string_view nameEndMarker = U"\"}";
constexpr std::u32string_view closingMarker = U"{/tag}";

constexpr std::size_t nowhere = std::u32string::npos;

/// Removes the first such marker, and tells where it stood.
std::size_t takeOut(std::u32string& text, std::u32string_view marker) {
    const std::size_t place = text.find(marker);
    if (place != nowhere) text.erase(place, marker.size());
    return place;
}

}  // namespace

TaggedText readTags(std::u32string markup) {
    TaggedText result;
    while (markup.find(openingMarker) != nowhere) {
        // Each offset is taken after the markers before it are gone: in `Hello
        // {tag="who"}World{/tag}!` the range starts at 6, the name ends at 9, and once the name is
        // erased the closing marker stands at 11, giving 6 to 11.
        const std::size_t first = takeOut(markup, openingMarker);
        const std::size_t nameEnd = takeOut(markup, nameEndMarker);
        // Returning here leaves `text` unset, which is how the caller learns of malformed markup.
        if (nameEnd == nowhere || nameEnd < first) return result;
        const std::u32string name = markup.substr(first, nameEnd - first);
        markup.erase(first, name.size());

        const std::size_t end = takeOut(markup, closingMarker);
        if (end == nowhere) return result;
        result.ranges.push_back({engine::encodeUtf8(name), static_cast<int>(first), static_cast<int>(end)});
    }
    result.text = engine::encodeUtf8(markup);
    return result;
}

}  // namespace tessaroune
