/*
 * Turns text into placed glyphs with HarfBuzz, and single glyphs into images with a `Rasteriser`.
 * `open` chooses a face and divides its measures by the units per em, so they hold for every font
 * size. `shape` names in each glyph the font that it came from, this one or the fallback. A
 * glyph's id means something only to that font, so it is that font which has to rasterise it.
 */
#include "engine/text/Font.h"

#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <string>

#include "engine/core/Owned.h"
#include "engine/text/Rasteriser.h"

namespace engine {
namespace {

using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using FaceHandle = Owned<hb_face_t, hb_face_destroy>;

std::string familyOf(hb_face_t* face) {
    std::array<char, 128> name{};
    // Goes in as the room in the array and comes back as the length of the name, without the
    // closing zero. A longer name is cut short.
    auto length = static_cast<unsigned>(name.size());
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &length, name.data());
    return {name.data(), length};
}

unsigned faceIndex(hb_blob_t* file, std::string_view family) {
    const unsigned count = hb_face_count(file);
    for (unsigned index = 0; index < count && !family.empty(); ++index) {
        if (familyOf(FaceHandle(hb_face_create(file, index)).get()).ends_with(family)) return index;
    }
    return 0;
}

}  // namespace

// The rasteriser is given a view of the bytes in `file`. Members are destroyed in reverse order,
// so it goes before they do.
struct Font::Face {
    Blob file;
    unsigned index = 0;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
    std::unique_ptr<Rasteriser> rasteriser;  ///< Made at the first draw.

    float toEms(hb_position_t units) const { return static_cast<float>(units) / unitsPerEm; }
};

// Both are defined here because deleting a `Face` needs the complete type.
Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::open(const std::filesystem::path& file, std::string_view family) {
    auto face = std::make_unique<Face>();
    face->file.reset(hb_blob_create_from_file(file.c_str()));
    face->index = faceIndex(face->file.get(), family);
    const FaceHandle tables(hb_face_create(face->file.get(), face->index));
    // HarfBuzz answers a file that it cannot read with an empty blob and an empty face, so failure
    // shows only as a face without glyphs.
    if (hb_face_get_glyph_count(tables.get()) == 0) return nullptr;
    // A new font is scaled to its units per em, so positions come in font units and `toEms` only
    // has to divide: 500 of 1000 units are 0.5.
    face->shaper.reset(hb_font_create(tables.get()));
    face->unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));

    hb_font_extents_t extents{};
    hb_font_get_extents_for_direction(face->shaper.get(), HB_DIRECTION_LTR, &extents);
    auto font = std::make_shared<Font>();
    font->ascent_ = face->toEms(extents.ascender);
    // The descender is negative below the baseline, so subtracting it adds: 880 - (-120) + 0 is
    // 1000 units.
    font->lineHeight_ = face->toEms(extents.ascender - extents.descender + extents.line_gap);
    font->face_ = std::move(face);
    return font;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text) const {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    if (!face_) {
        for (std::uint32_t letter = 0; letter < text.size(); ++letter)
            glyphs.push_back({this, 0, letter, 1, {}});
        return glyphs;
    }

    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which HarfBuzz carries through shaping. That is how a
    // glyph finds its way back to its character below.
    for (unsigned letter = 0; letter < text.size(); ++letter)
        hb_buffer_add(buffer.get(), text[letter], letter);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // The face chooses the regional forms. Left unset, the language would come from the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(face_->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph{this,
                          infos[i].codepoint,
                          infos[i].cluster,
                          face_->toEms(places[i].x_advance),
                          {face_->toEms(places[i].x_offset), face_->toEms(places[i].y_offset)}};
        // The fallback is asked for this one character, so its glyph comes unshaped, with its
        // plain advance and no offset. The fallback's own fallback is not asked.
        if (glyph.id == 0 && fallback_) {
            glyph = fallback_->plainGlyph(text[glyph.letter], glyph.letter).value_or(glyph);
        }
        // Without a width, the next letter would stand on top of the replacement.
        if (glyph.id == 0 && glyph.advance <= 0) glyph.advance = 1;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

std::optional<ShapedGlyph> Font::plainGlyph(char32_t character, std::uint32_t letter) const {
    hb_codepoint_t id = 0;
    if (!face_ || !hb_font_get_nominal_glyph(face_->shaper.get(), character, &id)) return std::nullopt;
    return ShapedGlyph{
        this, id, letter, face_->toEms(hb_font_get_glyph_h_advance(face_->shaper.get(), id)), {}};
}

GlyphImage Font::rasterise(std::uint32_t glyph, const GlyphStyle& style) const {
    if (!face_) return {};
    // A `const` method may fill this in, since constness does not reach through the pointer to the
    // `Face`.
    if (!face_->rasteriser) {
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(face_->file.get(), &length);
        face_->rasteriser = std::make_unique<Rasteriser>(std::string_view(bytes, length), face_->index);
    }
    return face_->rasteriser->render(glyph, style);
}

}  // namespace engine
