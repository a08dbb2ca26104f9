/*
 * Answers questions about Unicode characters with ICU. Its break iterator runs over UTF-8 and
 * reports byte offsets, so the bounds are led back to characters through a table.
 */
#include "engine/text/Graphemes.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include "engine/core/Owned.h"
#include "engine/core/Utf8.h"

namespace engine {

std::vector<std::size_t> graphemeBounds(std::u32string_view text) {
    const std::string bytes = encodeUtf8(text);
    // The character that each byte belongs to, and one past the last.
    std::vector<std::size_t> characterAt;
    characterAt.reserve(bytes.size() + 1);
    std::size_t character = 0;
    for (const char byte : bytes) {
        // Only a byte that begins a character counts up, apart from the very first. The three
        // bytes of "aé" give 0, 1, 1, and the end adds 2.
        if (!isContinuation(byte) && !characterAt.empty()) ++character;
        characterAt.push_back(character);
    }
    characterAt.push_back(text.size());

    // ICU calls do nothing once the status holds a failure, so one check after all of them is
    // enough.
    UErrorCode status = U_ZERO_ERROR;
    const Owned<UText, utext_close> source(utext_openUTF8(nullptr, bytes.data(), std::ssize(bytes), &status));
    const Owned<UBreakIterator, ubrk_close> breaks(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    ubrk_setUText(breaks.get(), source.get(), &status);
    std::vector<std::size_t> bounds{0};
    if (U_FAILURE(status)) {
        // Without the iterator, each character counts as a cluster.
        for (std::size_t i = 1; i <= text.size(); ++i) bounds.push_back(i);
        return bounds;
    }
    // The last offset is the end of the bytes, which the table turns into `text.size()`. An empty
    // text leaves the single bound 0.
    for (int offset = ubrk_next(breaks.get()); offset != UBRK_DONE; offset = ubrk_next(breaks.get()))
        bounds.push_back(characterAt.at(static_cast<std::size_t>(offset)));
    return bounds;
}

bool isInvisible(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool isMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

bool isSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character)) != 0;
}

}  // namespace engine
