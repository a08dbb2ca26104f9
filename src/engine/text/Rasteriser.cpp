/*
 * Renders one glyph at a time to an alpha image through FreeType. The outline is loaded at the
 * style's em size, shifted sideways, widened if asked, then filled to a bitmap, padded and
 * blurred. Shifting and widening work on outlines, so both must come before filling. A FreeType
 * call that fails on the way yields an empty image.
 */
#include "engine/text/Rasteriser.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cstddef>

namespace engine {
namespace {

using GlyphHandle = Owned<FT_GlyphRec_, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(int steps) {
    return static_cast<FT_Pos>(steps) * 64 / GlyphStyle::stepsPerPixel;
}

/// Applies one of the FreeType calls that put a new glyph in place of the old.
template <class Change>
bool replace(GlyphHandle& glyph, Change change) {
    // Callers pass false for destroying the source, so the old glyph is freed by the handle here,
    // and is still held after a failure. An unchanged pointer means that nothing new was made to
    // take over.
    FT_Glyph changed = glyph.get();
    if (change(&changed) != 0) return false;
    if (changed != glyph.get()) glyph.reset(changed);
    return true;
}

// Only the outer border is kept. Filling it covers the letter's body too, so the glyph grows by
// `steps` on each side.
bool widen(GlyphHandle& glyph, int steps) {
    FT_Stroker made = nullptr;
    if (FT_Stroker_New(glyph->library, &made) != 0) return false;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, toFixed(steps), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return replace(glyph,
                   [&](FT_Glyph* target) { return FT_Glyph_StrokeBorder(target, made, false, false); });
}

GlyphImage toImage(const FT_BitmapGlyphRec& glyph, int margin) {
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    Image image(width + 2 * margin, height + 2 * margin, GlyphImage::clear);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * glyph.bitmap.pitch;
        for (int x = 0; x < width; ++x) image.at(x + margin, y + margin).a = row[x];
    }
    // FreeType's top counts upwards from the baseline while rows run down: left 3, top 20 and
    // margin 2 give 1 and -22.
    return {std::move(image), glyph.left - margin, -glyph.top - margin};
}

/// Blurs each row with a triangular weight and swaps rows for columns: twice blurs both ways.
Image blurAndTranspose(const Image& image, int radius) {
    Image result(image.height, image.width, GlyphImage::clear);
    // Radius 2 weighs 1, 2, 3, 2, 1, in all 9 = 3 * 3. Neighbours beyond the border count as
    // clear, and the quotient never exceeds 255.
    const int totalWeight = (radius + 1) * (radius + 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int sum = 0;
            for (int near = std::max(x - radius, 0); near <= std::min(x + radius, image.width - 1); ++near) {
                sum += image.at(near, y).a * (radius + 1 - std::abs(near - x));
            }
            result.at(y, x).a = static_cast<std::uint8_t>(sum / totalWeight);
        }
    }
    return result;
}

}  // namespace

Rasteriser::Rasteriser(std::string_view file, unsigned faceIndex) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), faceIndex, &face) == 0) {
        face_.reset(face);
    }
}

bool Rasteriser::load(std::uint32_t glyph, const GlyphStyle& style) {
    if (!face_) return false;
    if (style.emWidth != emWidth_ || style.emHeight != emHeight_) {
        // Zero resolutions mean 72 dpi, where a point is a pixel. The size is remembered only
        // after success, so a failed one is tried again.
        if (FT_Set_Char_Size(face_.get(), toFixed(style.emWidth), toFixed(style.emHeight), 0, 0) != 0)
            return false;
        emWidth_ = style.emWidth;
        emHeight_ = style.emHeight;
    }
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were laid out.
    return FT_Load_Glyph(face_.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
           face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

GlyphImage Rasteriser::render(std::uint32_t glyph, const GlyphStyle& style) {
    if (!load(glyph, style)) return {};
    // Each load refills the slot, so shifts do not add up.
    FT_Outline_Translate(&face_->glyph->outline, toFixed(style.shift), 0);
    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face_->glyph, &copy) != 0) return {};
    GlyphHandle shape(copy);
    if (style.outline > 0 && !widen(shape, style.outline)) return {};
    const auto fill = [](FT_Glyph* target) {
        return FT_Glyph_To_Bitmap(target, FT_RENDER_MODE_NORMAL, nullptr, false);
    };
    if (!replace(shape, fill)) return {};

    // Rounded up, so the slightest blur gives radius 1. It is also the margin, as the two passes
    // spread ink no further than that.
    const int radius = (style.blur + GlyphStyle::stepsPerPixel - 1) / GlyphStyle::stepsPerPixel;
    GlyphImage result = toImage(*reinterpret_cast<FT_BitmapGlyph>(shape.get()), radius);
    if (radius > 0) result.image = blurAndTranspose(blurAndTranspose(result.image, radius), radius);
    return result;
}

}  // namespace engine
