/*
 * Packs glyph images into shared textures and remembers where each one lies. On a miss `find` has
 * the glyph rasterised, and `add` takes room on a shelf, for which a new shelf or a new sheet is
 * opened when none fits. Room is not given back piece by piece: a sheet that would break the
 * budget empties the whole atlas, with all its entries.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In pixels. A glyph that is larger gets a larger sheet.
constexpr float sheetSide = 512;

/// Keeps a stretched glyph from picking up its neighbour's edge.
constexpr float gap = 1;

/// Shelves are multiples of this high, so that glyphs of nearly the same height share one.
constexpr float shelfStep = 4;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Display& display, const Font& font, std::uint32_t glyph,
                                          const GlyphStyle& style) {
    const std::tuple key{glyph, &font, style};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    const Entry entry = add(display, font.rasterise(glyph, style));
    // `add` may have emptied the map, so the entry goes in only afterwards. A blank is kept too,
    // which spares rasterising a space at every use.
    return entries_.emplace(key, entry).first->second;
}

GlyphAtlas::Entry GlyphAtlas::add(Display& display, const GlyphImage& glyph) {
    if (glyph.image.pixels.empty()) return {};
    const auto [width, height] = glyph.image.size();
    // A glyph of 9 by 13 takes 10 by 16, as 13 + 1 is rounded up to a multiple of 4.
    const Size room{width + gap, std::ceil((height + gap) / shelfStep) * shelfStep};
    Shelf* shelf = shelfFor(display, room);
    if (!shelf) return {};

    const Point corner{shelf->free.x, shelf->free.y};
    shelf->free.x += room.width;
    shelf->free.width -= room.width;
    display.updateTexture(*shelf->texture, corner, glyph.image);
    return {shelf->texture,
            {corner.x, corner.y, width, height},
            {static_cast<float>(glyph.left), static_cast<float>(glyph.top), width, height}};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(Display& display, Size room) {
    const auto found = std::ranges::find_if(shelves_, [room](const Shelf& shelf) {
        // Both heights are whole multiples of `shelfStep`, so floats can be compared for equality
        // here.
        return shelf.free.height == room.height && shelf.free.width >= room.width;
    });
    if (found != shelves_.end()) return &*found;

    Sheet* sheet = sheetFor(display, room);
    if (!sheet) return nullptr;
    // The shelf points at the texture and not at the sheet, because sheets move when their vector
    // grows.
    shelves_.push_back({sheet->texture.get(), {0, sheet->usedHeight, sheet->size.width, room.height}});
    sheet->usedHeight += room.height;
    return &shelves_.back();
}

GlyphAtlas::Sheet* GlyphAtlas::sheetFor(Display& display, Size room) {
    const auto found = std::ranges::find_if(sheets_, [room](const Sheet& sheet) {
        return sheet.size.width >= room.width && sheet.size.height - sheet.usedHeight >= room.height;
    });
    if (found != sheets_.end()) return &*found;

    const Image blank(static_cast<int>(std::max(sheetSide, room.width)),
                      static_cast<int>(std::max(sheetSide, room.height)), GlyphImage::clear);
    const std::size_t bytes = blank.pixels.size() * sizeof(Color);
    // The fresh atlas has no sheets, so a sheet that is larger than the budget by itself is still
    // made.
    if (usedBytes_ + bytes > budgetBytes_) *this = GlyphAtlas(budgetBytes_);

    auto texture = display.createTexture(blank);
    if (!texture) return nullptr;
    usedBytes_ += bytes;
    sheets_.push_back({std::move(texture), blank.size()});
    return &sheets_.back();
}

}  // namespace engine
