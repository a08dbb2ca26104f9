#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string_view>

#include "engine/core/Owned.h"
#include "engine/text/Font.h"

namespace engine {

/// Turns the outlines of one face into pixels.
class Rasteriser {
public:
    /// The file's bytes must outlive the rasteriser.
    Rasteriser(std::string_view file, unsigned faceIndex);

    /// An image of no pixels for a blank, and for what cannot be drawn.
    GlyphImage render(std::uint32_t glyph, const GlyphStyle& style);

private:
    bool load(std::uint32_t glyph, const GlyphStyle& style);

    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_FaceRec_, FT_Done_Face> face_;
    int emWidth_ = 0;
    int emHeight_ = 0;
};

}  // namespace engine
