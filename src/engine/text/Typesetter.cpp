#include "engine/text/Typesetter.h"

namespace engine {

std::shared_ptr<const TextLayout> Typesetter::layout(const std::string& text, const std::string& font,
                                                     float fontSize, float maxWidth) {
    const auto& face = fonts_.find(font);
    const auto make = [&] {
        return std::make_shared<const TextLayout>(layOutText(text, face, fontSize, maxWidth));
    };
    const auto bytesOf = [&](const std::shared_ptr<const TextLayout>& made) {
        return text.size() + made->letterCount * sizeof(TextLayout::Glyph);
    };
    return layouts_.get({face.get(), fontSize, maxWidth, text}, make, bytesOf);
}

const Typesetter::GlyphTexture& Typesetter::texture(Display& display, const TextLayout::Glyph& glyph,
                                                    const GlyphStyle& style) {
    const auto make = [&]() -> GlyphTexture {
        const auto [image, left, top] = glyph.font->rasterise(glyph.id, style);
        if (image.pixels.empty()) return {};
        return {display.createTexture(image),
                {static_cast<float>(left), static_cast<float>(top), static_cast<float>(image.width),
                 static_cast<float>(image.height)}};
    };
    const auto bytesOf = [](const GlyphTexture& made) {
        return static_cast<std::size_t>(made.area.width * made.area.height) * sizeof(Color);
    };
    return textures_.get({glyph.id, glyph.font, style}, make, bytesOf);
}

}  // namespace engine
