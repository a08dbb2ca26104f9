#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// A text broken into lines, in design units. It does not depend on the window.
struct TextLayout {
    struct Glyph {
        const Font* font = nullptr;
        std::uint32_t id = 0;
        std::uint32_t letter = 0;
        Point pen;  ///< From the start of its line's baseline.
        float advance = 0;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        std::size_t firstLetter = 0;
        float width = 0;  ///< Without the blanks at its end.
    };

    std::shared_ptr<const Font> font;  ///< Keeps the glyphs' fonts alive.
    std::vector<Line> lines;           ///< None for the empty text.
    std::size_t letterCount = 0;
    float width = 0;
    bool hasMissingGlyphs = false;
};

/// Breaks at line feeds, and wherever else a line would be wider than `maxWidth`, unless that is 0; then a
/// letter is kept from standing alone on the last line before a line feed or the end.
TextLayout layOutText(std::string_view text, std::shared_ptr<const Font> font, float fontSize,
                      float maxWidth);

}  // namespace engine
