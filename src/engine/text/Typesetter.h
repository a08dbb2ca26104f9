#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Display.h"
#include "engine/core/Singleton.h"
#include "engine/text/FontFinder.h"
#include "engine/text/RecentCache.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// What all labels share: the fonts, and the layouts and glyph textures of late. A label holds no pixels
/// itself, so a screen that is built anew with the same texts costs next to nothing.
class Typesetter : public Singleton<Typesetter> {
public:
    struct GlyphTexture {
        std::unique_ptr<Texture> texture;  ///< Null for a blank.
        Rect area;                         ///< In pixels from the pen, with y pointing down.
    };

    const std::shared_ptr<const Font>& font(const std::string& name) { return fonts_.find(name); }

    std::shared_ptr<const TextLayout> layout(const std::string& text, const std::string& font, float fontSize,
                                             float maxWidth);

    /// Valid until the next call.
    const GlyphTexture& texture(Display& display, const TextLayout::Glyph& glyph, const GlyphStyle& style);

private:
    /// Enough for all the conversations of a route, so that going through them again lays nothing out.
    static constexpr std::size_t layoutBudget = std::size_t{4} << 20;
    static constexpr std::size_t textureBudget = std::size_t{12} << 20;

    using LayoutKey = std::tuple<const Font*, float, float, std::string>;
    using TextureKey = std::tuple<std::uint32_t, const Font*, GlyphStyle>;

    FontFinder fonts_;
    RecentCache<LayoutKey, std::shared_ptr<const TextLayout>> layouts_{layoutBudget};
    RecentCache<TextureKey, GlyphTexture> textures_{textureBudget};
};

}  // namespace engine
