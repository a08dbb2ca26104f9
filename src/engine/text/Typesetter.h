#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Singleton.h"
#include "engine/text/FontFinder.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RecentCache.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// What all labels share: the fonts, and the layouts and glyphs of late. A label holds no pixels
/// itself, so a screen that is built anew with the same texts costs next to nothing.
class Typesetter : public Singleton<Typesetter> {
public:
    const std::shared_ptr<const Font>& font(const std::string& name) { return fonts_.find(name); }

    std::shared_ptr<const TextLayout> layout(const std::string& text, const std::string& font, float fontSize,
                                             float maxWidth);

    GlyphAtlas& atlas() { return atlas_; }

private:
    /// Enough for all the conversations of a route, so that going through them again lays nothing out.
    static constexpr std::size_t layoutBudget = std::size_t{4} << 20;
    static constexpr std::size_t atlasBudget = std::size_t{12} << 20;

    using LayoutKey = std::tuple<const Font*, float, float, std::string>;

    FontFinder fonts_;
    RecentCache<LayoutKey, std::shared_ptr<const TextLayout>> layouts_{layoutBudget};
    GlyphAtlas atlas_{atlasBudget};
};

}  // namespace engine
