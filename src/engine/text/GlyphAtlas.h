#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Display.h"
#include "engine/text/Font.h"

namespace engine {

/// The glyphs drawn of late, packed on a few large textures. A display draws a run of glyphs from one
/// texture in one go, while each change of texture costs it time and memory.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* texture = nullptr;  ///< Null for a blank.
        Rect source;                       ///< Where it lies on the texture.
        Rect area;                         ///< In pixels from the pen, with y pointing down.
    };

    /// When its textures would outgrow the budget, the atlas starts again from nothing.
    explicit GlyphAtlas(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// Rasterises the glyph when it is not there. Valid until the next call.
    const Entry& find(Display& display, const Font& font, std::uint32_t glyph, const GlyphStyle& style);

private:
    /// A texture that fills with shelves from its top.
    struct Sheet {
        std::unique_ptr<Texture> texture;
        Size size;
        float usedHeight = 0;
    };
    /// A row of glyphs of about one height, which fills from its left.
    struct Shelf {
        Texture* texture = nullptr;
        Rect free;
    };

    Entry add(Display& display, const GlyphImage& glyph);
    Shelf* shelfFor(Display& display, Size room);
    Sheet* sheetFor(Display& display, Size room);

    std::size_t budgetBytes_;
    std::size_t usedBytes_ = 0;
    std::vector<Sheet> sheets_;
    std::vector<Shelf> shelves_;
    std::map<std::tuple<std::uint32_t, const Font*, GlyphStyle>, Entry> entries_;
};

}  // namespace engine
