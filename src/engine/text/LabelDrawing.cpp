#include "engine/scene/Canvas.h"
#include "engine/text/Label.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

/// Letters larger than this, in pixels, are stretched from a texture of this size.
constexpr float largestEm = 512;

// A glow is a blurred outline. Both lengths are in ems.
constexpr float glowOutline = 0.08F;
constexpr float glowBlur = 0.16F;

int toSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphStyle::stepsPerPixel));
}

Color faded(Color color, std::uint8_t opacity) {
    color.a = static_cast<std::uint8_t>(color.a * opacity / 255);
    return color;
}

/// Takes a label's coordinates to the display's. The label's corner lands on a whole pixel, so that its
/// letters look the same wherever it has been scrolled to.
Transform pixelTransform(const Canvas& canvas, const Transform& toWorld) {
    const Rect corner = canvas.toPixels({toWorld.offset.x, toWorld.offset.y, 0, 0});
    const Point scale = toWorld.scale * canvas.pixelsPerUnit();
    return {{scale.x, -scale.y}, {std::round(corner.x), std::round(corner.y)}};
}

/// The look of one glyph. Lengths are in design units.
struct Ink {
    float fontSize = 0;
    float outline = 0;
    float blur = 0;
    Color color;
};

void drawGlyph(Display& display, const TextLayout::Glyph& glyph, Point pen, const Transform& toPixels,
               const Ink& ink) {
    const Point em{std::abs(toPixels.scale.x) * ink.fontSize, std::abs(toPixels.scale.y) * ink.fontSize};
    if (!(em.x >= 1 && em.y >= 1) || ink.color.a == 0) return;
    const float stretch = std::max({em.x / largestEm, em.y / largestEm, 1.0F});
    const float density = em.y / ink.fontSize / stretch;

    // Full-width letters are sharpest on whole pixels. Narrow ones would be unevenly spaced there, so
    // their textures carry the fraction.
    const Point at = toPixels.apply(pen);
    const bool isFullWidth = glyph.advance >= ink.fontSize;
    const float left = isFullWidth ? std::round(at.x) : std::floor(at.x);
    const GlyphStyle style{toSteps(em.x / stretch), toSteps(em.y / stretch),
                           isFullWidth ? 0 : toSteps(at.x - left), toSteps(ink.outline * density),
                           toSteps(ink.blur * density)};

    const auto& [texture, source, area] =
        Typesetter::getInstance().atlas().find(display, *glyph.font, glyph.id, style);
    if (!texture) return;
    const Transform onDisplay{{stretch, stretch}, {left, std::round(at.y)}};
    display.draw(*texture, source, onDisplay.apply(area), ink.color);
}

}  // namespace

/// One layer of the text: its shadow, its edge, or the letters themselves.
struct Label::Pass {
    std::optional<Color> color{};  ///< Nothing for the letters' own.
    Point offset{};
    float outline = 0;
    float blur = 0;
};

void Label::draw(Canvas& canvas, const Transform& toWorld) {
    if (text_.empty() || opacity() == 0) return;
    if (const auto& shadow = effects_.shadow) {
        drawPass(canvas, toWorld, {shadow->color, shadow->offset, outlineMargin(), shadow->blurRadius});
    }
    if (effects_.edge == TextEffects::Edge::outline) {
        drawPass(canvas, toWorld, {.color = effects_.edgeColor, .outline = effects_.outlineSize});
    } else if (effects_.edge == TextEffects::Edge::glow) {
        drawPass(
            canvas, toWorld,
            {.color = effects_.edgeColor, .outline = glowOutline * fontSize_, .blur = glowBlur * fontSize_});
    }
    drawPass(canvas, toWorld, {});
}

void Label::drawPass(Canvas& canvas, const Transform& toWorld, const Pass& pass) const {
    const TextLayout& text = layout();
    const Transform toPixels = pixelTransform(canvas, toWorld);
    const float reach = 1.5F * fontSize_ + pass.outline + pass.blur;  // Of any ink from its pen.
    const Ink plainInk{fontSize_, pass.outline, pass.blur, faded(pass.color.value_or(color()), opacity())};

    const int drawnLines = drawnLineCount();
    for (int index = 0; index < drawnLines; ++index) {
        const TextLayout::Line& line = text.lines[index];
        const Point baseline = lineOrigin(index) + pass.offset - Point{0, text.font->ascent() * fontSize_};
        const Rect inked{baseline.x - reach, baseline.y - reach, line.width + 2 * reach, 2 * reach};
        // A letter's sprite may have taken it anywhere.
        if (letters_.empty() && !canvas.shows(toWorld.apply(inked))) continue;

        for (const TextLayout::Glyph& glyph : line.glyphs) {
            const auto found = letters_.find(glyph.letter);
            if (found == letters_.end()) {
                drawGlyph(canvas.display(), glyph, baseline + glyph.pen, toPixels, plainInk);
            } else if (const Node& sprite = *found->second; sprite.isVisible() && sprite.parent() == this) {
                const Rect home = letterBounds(glyph.letter);
                Ink ink = plainInk;
                ink.color = faded(faded(pass.color.value_or(sprite.color()), opacity()), sprite.opacity());
                drawGlyph(canvas.display(), glyph, baseline + glyph.pen - Point{home.x, home.y},
                          toPixels.after(sprite.transformToParent()), ink);
            }
        }
    }
}

}  // namespace engine
