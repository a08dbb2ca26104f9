/*
 * Measures a text set in lines and places its letters in a box whose y points up. A change of
 * text, font or box goes through `relayOut`, which drops the layout, and `layout` makes it anew
 * when it is next needed. Line height, spacing, alignment and effects leave the layout alone and
 * only call `rearrange`. Letters that were asked for are kept as nodes by index and moved along
 * with the text.
 */
#include "engine/text/Label.h"

#include "engine/core/Utf8.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

/// The share of the spare room that lies before the text: none, half or all.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Needs enumerators with the values 0, 1 and 2, which give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(const std::string& text, const std::string& font, float fontSize, Size dimensions,
             HAlign horizontal, VAlign vertical)
    : text_(text),
      font_(font),
      fontSize_(fontSize),
      dimensions_(dimensions),
      horizontal_(horizontal),
      vertical_(vertical) {
    setAnchor(anchor::center);
}

Label::~Label() = default;

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayOut();
}

void Label::setFont(const std::string& font, float fontSize) {
    font_ = font;
    fontSize_ = fontSize;
    relayOut();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayOut();
}

void Label::setHorizontalAlignment(HAlign alignment) {
    horizontal_ = alignment;
    rearrange();
}

void Label::setVerticalAlignment(VAlign alignment) {
    vertical_ = alignment;
    rearrange();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    rearrange();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    rearrange();
}

void Label::abridgeToOneLine() {
    abridges_ = true;
    relayOut();
}

void Label::setEffects(const TextEffects& effects) {
    effects_ = effects;
    rearrange();
}

void Label::setTextColor(Color color) {
    // Letters that still have the label's colour follow it, and one coloured on its own keeps its
    // colour. The comparison needs the old colour, so the label itself changes afterwards.
    for (const auto& [index, sprite] : letters_) {
        if (sprite->color() == this->color()) sprite->setColor(color);
    }
    setColor(color);
    setOpacity(color.a);
}

void Label::relayOut() {
    // The layout has to go first, since `rearrange` counts and places letters by it.
    layout_.reset();
    rearrange();
}

void Label::rearrange() {
    for (auto entry = letters_.begin(); entry != letters_.end();) {
        // A node that the text still reaches is moved and not replaced, so pointers handed out by
        // `letter` go on showing that index. The others leave the label.
        if (entry->first < letterCount()) {
            place(*entry->second, entry->first);
            ++entry;
        } else {
            entry->second->removeFromParent();
            entry = letters_.erase(entry);
        }
    }
    requestRedraw();
}

// Measures

const TextLayout& Label::layout() const {
    if (layout_) return *layout_;
    const auto layOut = [this](const std::string& text) {
        return Typesetter::getInstance().layout(text, font_, fontSize_, dimensions_.width);
    };
    layout_ = layOut(text_);
    if (!abridges_) return *layout_;

    // Cuts the text back until it fits on one line together with the dots. Each round drops at
    // least one character, so the loop ends.
    for (std::u32string kept = decodeUtf8Leniently(text_); layout_->lines.size() > 1 && !kept.empty();) {
        // The second line may begin within the dots: with 12 characters kept and a break at 13,
        // the smaller bound leaves 11.
        kept.resize(std::min(layout_->lines[1].firstLetter, kept.size() - 1));
        // When nothing but these characters is left, the search gives `npos`, and adding 1 makes
        // 0. The text is then empty and the dots stand alone.
        kept.resize(kept.find_last_not_of(U" \n.,　。、，…") + 1);
        layout_ = layOut(encodeUtf8(kept) + "...");
    }
    return *layout_;
}

int Label::lineCount() const {
    return static_cast<int>(layout().lines.size());
}

int Label::drawnLineCount() const {
    const int lines = lineCount();
    if (dimensions_.height <= 0) return lines;
    if (lines == 0 || dimensions_.height < fontSize_) return 0;

    // Only the letters have to fit, not the height that was added below them.
    const float roomBelowFirst = dimensions_.height - std::min(lineHeight(), naturalLineHeight());
    const float pitch = lineHeight() + lineSpacing_;
    // The first line is already counted. In a box 100 high with lines of 30, natural height 30 and
    // no spacing, 70 remain below it: 30 and 60 fit, 90 does not, so three lines are drawn.
    int count = 1;
    while (count < lines && static_cast<float>(count) * pitch <= roomBelowFirst) ++count;
    return count;
}

bool Label::hasMissingGlyphs() const {
    return layout().hasMissingGlyphs;
}

float Label::naturalLineHeight() const {
    // Without a layout the font is asked for directly, so that this measure does not set the text.
    const Font& face = layout_ ? *layout_->font : *Typesetter::getInstance().font(font_);
    return std::round(face.lineHeight() * fontSize_);
}

float Label::lineHeight() const {
    return lineHeight_ ? *lineHeight_ : naturalLineHeight();
}

float Label::heightOfLines(int count) const {
    // Spacing lies only between lines: three lines of 20 with a spacing of 5 take 3 * 25 - 5 = 70.
    return count == 0 ? 0 : static_cast<float>(count) * (lineHeight() + lineSpacing_) - lineSpacing_;
}

float Label::outlineMargin() const {
    return effects_.edge == TextEffects::Edge::outline && !text_.empty() ? effects_.outlineSize : 0;
}

Size Label::textSize() const {
    return {layout().width + 2 * outlineMargin(), heightOfLines(lineCount()) + 2 * outlineMargin()};
}

Size Label::contentSize() const {
    if (!dimensions_.isEmpty()) return dimensions_;
    // A side that was not given takes its length from the text.
    const Size text = textSize();
    return {dimensions_.width > 0 ? dimensions_.width : text.width,
            dimensions_.height > 0 ? dimensions_.height : text.height};
}

Point Label::lineOrigin(std::size_t line) const {
    const Size box = contentSize();
    // `contentSize` includes the margin only on a side that follows the text, so it is taken off
    // only there.
    const Point margin{dimensions_.width > 0 ? 0 : outlineMargin(),
                       dimensions_.height > 0 ? 0 : outlineMargin()};
    const float lineWidth = line < layout().lines.size() ? layout().lines[line].width : 0;
    const float spareWidth = box.width - 2 * margin.x - lineWidth;
    // Lines too high for the box leave no spare height, so they start at the top under every
    // alignment. The spare width may be negative, and a centred line then hangs over equally on
    // both sides.
    const float spareHeight = std::max(box.height - 2 * margin.y - heightOfLines(drawnLineCount()), 0.0F);
    // One line of 20 in the middle of a fixed height of 100 has 80 to spare, so its top is at 100
    // - 40 = 60.
    const float top = box.height - margin.y - spareHeight * leadingShare(vertical_);
    return {margin.x + spareWidth * leadingShare(horizontal_),
            top - static_cast<float>(line) * (lineHeight() + lineSpacing_)};
}

// Letters

std::size_t Label::letterCount() const {
    return layout().letterCount;
}

Rect Label::letterBounds(std::size_t index) const {
    const auto& lines = layout().lines;
    // Finds the last line that begins at or before the index. An index past the end gives a
    // rectangle without width behind the last line.
    std::size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].firstLetter <= index) ++line;

    const Point origin = lineOrigin(line);
    Rect bounds{origin.x, origin.y - naturalLineHeight(), 0, naturalLineHeight()};
    if (lines.empty()) return bounds;
    // A letter may have several glyphs, so its width is the sum of their advances.
    for (const TextLayout::Glyph& glyph : lines[line].glyphs) {
        if (glyph.letter < index) bounds.x += glyph.advance;
        if (glyph.letter == index) bounds.width += glyph.advance;
    }
    return bounds;
}

std::shared_ptr<Node> Label::letter(std::size_t index) {
    if (index >= letterCount()) return nullptr;
    // Makes an empty entry for a new index, which is filled below. Asking again gives the same
    // node.
    auto& sprite = letters_[index];
    if (!sprite) {
        // The label draws the letter on the sprite's behalf, so that no outline covers a neighbour.
        sprite = std::make_shared<Node>();
        sprite->setAnchor(anchor::center);
        // Starting in the label's colour is what lets `setTextColor` tell an untouched letter.
        sprite->setColor(color());
        place(*sprite, index);
        addPart(sprite);
    }
    return sprite;
}

void Label::place(Node& sprite, std::size_t index) const {
    const Rect bounds = letterBounds(index);
    sprite.setContentSize({bounds.width, bounds.height});
    // The anchor set in `letter` is the centre, so the position is the middle of the bounds.
    sprite.setPosition(bounds.center());
}

}  // namespace engine
