#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Image.h"

namespace engine {

class Font;

/// A glyph of a shaped text. Lengths are in ems.
struct ShapedGlyph {
    const Font* font = nullptr;
    std::uint32_t id = 0;      ///< 0 is the replacement for a character that no font has.
    std::uint32_t letter = 0;  ///< The index of its first character.
    float advance = 0;
    Point offset;
};

/// How a glyph is to be rasterised. Lengths are in steps, four to a pixel.
struct GlyphStyle {
    static constexpr int stepsPerPixel = 4;

    int emWidth = 0;
    int emHeight = 0;
    int shift = 0;  ///< To the right of a whole pixel.
    int outline = 0;
    int blur = 0;

    friend auto operator<=>(const GlyphStyle&, const GlyphStyle&) = default;
};

/// A white glyph, and where its top-left corner lies from the pen, in pixels with y pointing down.
struct GlyphImage {
    /// White even where it is clear, so that no dark fringe appears when a texture is stretched.
    static constexpr Color clear{255, 255, 255, 0};

    Image image;
    int left = 0;
    int top = 0;
};

/// One face of a font file. The file is mapped, so only the glyphs in use take memory.
class Font {
public:
    /// Of a collection, the face whose family ends in `family`, or else the first. Null when the file is
    /// not a font.
    static std::shared_ptr<Font> open(const std::filesystem::path& file, std::string_view family);

    /// A font without glyphs: every character is one em wide and draws nothing.
    Font();
    ~Font();

    /// Supplies the characters that this font lacks.
    void setFallback(std::shared_ptr<const Font> fallback) { fallback_ = std::move(fallback); }

    /// In ems.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }

    /// Left to right and without ligatures, so that each letter can be addressed.
    std::vector<ShapedGlyph> shape(std::u32string_view text) const;

    GlyphImage rasterise(std::uint32_t glyph, const GlyphStyle& style) const;

private:
    struct Face;

    std::optional<ShapedGlyph> plainGlyph(char32_t character, std::uint32_t letter) const;

    std::unique_ptr<Face> face_;
    std::shared_ptr<const Font> fallback_;
    float ascent_ = 1;
    float lineHeight_ = 1;
};

}  // namespace engine
