#include "engine/text/TextLayout.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Owned.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

/// A line that fits exactly must not be lost to rounding.
constexpr float widthTolerance = 0.01F;
constexpr char32_t zeroWidthSpace = 0x200B;

bool isBlank(char32_t character) {
    return character == zeroWidthSpace || u_isWhitespace(static_cast<UChar32>(character));
}

bool isClosingMark(char32_t character) {
    const int kind = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK);
    return kind == U_LB_CLOSE_PUNCTUATION || kind == U_LB_CLOSE_PARENTHESIS || kind == U_LB_EXCLAMATION ||
           kind == U_LB_INFIX_NUMERIC;
}

bool isDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character)) != 0;
}

/// For each character, whether a line may start with it.
std::vector<bool> breakOpportunities(std::u32string_view text) {
    const std::string bytes = encodeUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    const Owned<UText, utext_close> source(utext_openUTF8(nullptr, bytes.data(), std::ssize(bytes), &status));
    // The strict rules also keep small kana and the long-vowel mark off the start of a line.
    const Owned<UBreakIterator, ubrk_close> breaks(ubrk_open(UBRK_LINE, "@lb=strict", nullptr, 0, &status));
    ubrk_setUText(breaks.get(), source.get(), &status);
    if (U_FAILURE(status)) return std::vector<bool>(text.size());

    std::vector<bool> allowed;
    int next = ubrk_first(breaks.get());
    for (int offset = 0; offset < std::ssize(bytes); ++offset) {
        if (!isContinuation(bytes[offset])) allowed.push_back(offset == next);
        if (offset == next) next = ubrk_next(breaks.get());
    }
    // The rules take full-width digits for ideographs, and would break a number in two.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (isDigit(text[i - 1]) && isDigit(text[i])) allowed[i] = false;
    }
    return allowed;
}

/// The text between two line feeds.
class Paragraph {
public:
    Paragraph(std::u32string_view text, std::size_t firstLetter, const Font& font, float fontSize)
        : text_(text), firstLetter_(firstLetter), fontSize_(fontSize), glyphs_(font.shape(text)) {}

    void addLinesTo(TextLayout& layout, float maxWidth) {
        std::vector<std::size_t> starts{0};
        if (maxWidth > 0) {
            for (std::size_t end = endOfLine(0, maxWidth); end < glyphs_.size();
                 end = endOfLine(end, maxWidth)) {
                starts.push_back(end);
            }
            keepLastLetterCompany(starts, maxWidth);
        }
        starts.push_back(glyphs_.size());
        for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
            addLine(layout, std::span(glyphs_).subspan(starts[line], starts[line + 1] - starts[line]));
        }
    }

private:
    char32_t characterOf(std::size_t glyph) const { return text_[glyphs_[glyph].letter]; }
    bool startsLetter(std::size_t glyph) const { return glyphs_[glyph].letter != glyphs_[glyph - 1].letter; }

    /// The first glyph that sticks out. Blanks may, and so may a line's first letter.
    std::size_t firstOverflow(std::size_t start, float maxWidth) const {
        float width = 0;
        for (std::size_t glyph = start; glyph < glyphs_.size(); ++glyph) {
            width += glyphs_[glyph].advance * fontSize_;
            const bool mayStickOut =
                glyphs_[glyph].letter == glyphs_[start].letter || isBlank(characterOf(glyph));
            if (width > maxWidth + widthTolerance && !mayStickOut) return glyph;
        }
        return glyphs_.size();
    }

    std::size_t endOfLine(std::size_t start, float maxWidth) {
        const std::size_t overflow = firstOverflow(start, maxWidth);
        if (overflow == glyphs_.size()) return overflow;
        if (mayStartLine_.empty()) mayStartLine_ = breakOpportunities(text_);

        for (std::size_t glyph = overflow; glyph > start; --glyph) {
            if (startsLetter(glyph) && mayStartLine_[glyphs_[glyph].letter]) return glyph;
        }
        // A word longer than the line breaks between any two letters.
        for (std::size_t glyph = overflow; glyph > start; --glyph) {
            const char32_t character = characterOf(glyph);
            if (startsLetter(glyph) && !isClosingMark(character) && !isBlank(character)) return glyph;
        }
        return overflow;
    }

    /// Whether the line from this glyph on holds a single letter, perhaps with closing marks after it.
    bool holdsOneLetter(std::size_t start) const {
        int letters = 0;
        for (std::size_t letter = glyphs_[start].letter; letter < text_.size(); ++letter) {
            const char32_t character = text_[letter];
            if (isBlank(character) || (letters > 0 && isClosingMark(character))) continue;
            if (++letters > 1) return false;
        }
        return letters == 1;
    }

    /// The glyph that starts this letter, if one does. `from` is above 0.
    std::optional<std::size_t> glyphStarting(std::size_t letter, std::size_t from) const {
        for (std::size_t glyph = from; glyph < glyphs_.size() && glyphs_[glyph].letter <= letter; ++glyph) {
            if (glyphs_[glyph].letter == letter && startsLetter(glyph)) return glyph;
        }
        return std::nullopt;
    }

    /// A letter alone on a paragraph's last line reads as forgotten there: the line before gives it one
    /// or two of its own, where it may break before them, keeps two or more, and the last line still fits.
    void keepLastLetterCompany(std::vector<std::size_t>& starts, float maxWidth) {
        if (starts.size() < 2 || !holdsOneLetter(starts.back())) return;
        const std::size_t before = starts[starts.size() - 2];
        const std::size_t lonely = glyphs_[starts.back()].letter;
        for (std::size_t given = 1; given <= 2 && glyphs_[before].letter + given < lonely; ++given) {
            const std::size_t letter = lonely - given;
            const auto glyph = glyphStarting(letter, before + 1);
            if (!glyph || !mayStartLine_[letter]) continue;
            if (firstOverflow(*glyph, maxWidth) != glyphs_.size()) return;
            const std::size_t first = glyphs_[before].letter;
            if (std::ranges::count_if(text_.substr(first, letter - first), std::not_fn(isBlank)) < 2) return;
            starts.back() = *glyph;
            return;
        }
    }

    void addLine(TextLayout& layout, std::span<const ShapedGlyph> glyphs) const {
        TextLayout::Line& line = layout.lines.emplace_back();
        line.firstLetter = firstLetter_ + (glyphs.empty() ? 0 : glyphs.front().letter);
        line.glyphs.reserve(glyphs.size());
        float x = 0;
        for (const ShapedGlyph& glyph : glyphs) {
            const float advance = glyph.advance * fontSize_;
            const auto letter = static_cast<std::uint32_t>(firstLetter_ + glyph.letter);
            line.glyphs.push_back(
                {glyph.font, glyph.id, letter, Point{x, 0} + glyph.offset * fontSize_, advance});
            x += advance;
            if (!isBlank(text_[glyph.letter])) line.width = x;
            if (glyph.id == 0 || text_[glyph.letter] == replacementCharacter) layout.hasMissingGlyphs = true;
        }
        layout.width = std::max(layout.width, line.width);
    }

    std::u32string_view text_;
    std::size_t firstLetter_;
    float fontSize_;
    std::vector<ShapedGlyph> glyphs_;
    std::vector<bool> mayStartLine_;  ///< Found only for a paragraph that has to be broken.
};

}  // namespace

TextLayout layOutText(std::string_view text, std::shared_ptr<const Font> font, float fontSize,
                      float maxWidth) {
    std::u32string letters = decodeUtf8Leniently(text);
    std::ranges::replace(letters, U'\t', U' ');
    std::ranges::replace(letters, U'\r', zeroWidthSpace);

    TextLayout layout;
    layout.font = std::move(font);
    layout.letterCount = letters.size();
    for (std::size_t start = 0; !letters.empty() && start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        Paragraph(std::u32string_view(letters).substr(start, end - start), start, *layout.font, fontSize)
            .addLinesTo(layout, maxWidth);
        start = end + 1;
    }
    return layout;
}

}  // namespace engine
