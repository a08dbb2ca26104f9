/*
 * Finds the face for a font name and returns the text laid out in it, calling `layOutText` only
 * when the cache lacks that layout.
 */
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
    // A cached layout co-owns its font, so the address in its key cannot pass to another font
    // meanwhile.
    return layouts_.get({face.get(), fontSize, maxWidth, text}, make, bytesOf);
}

}  // namespace engine
