/*
 * Draws text by cutting one cell per `char` from a picture and setting the cells side by side.
 * Five characters in cells 10 wide make a label 50 wide.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/scene/Canvas.h"

namespace engine {

CharMapLabel::CharMapLabel(const std::string& text, const std::string& strip, Size cell, char first)
    : strip_(Picture::load(strip)), cell_(cell), first_(first) {
    setAnchor(anchor::center);
    setText(text);
}

void CharMapLabel::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
    requestRedraw();
}

void CharMapLabel::draw(Canvas& canvas, const Transform& toWorld) {
    Rect target{0, 0, cell_.width, cell_.height};
    for (const char character : text_) {
        // With '0' as the first character and cells 10 wide, '3' is cut at x = 30.
        const Rect source{static_cast<float>(character - first_) * cell_.width, 0, cell_.width, cell_.height};
        const bool isInStrip = source.x >= 0 && source.maxX() <= strip_->size().width;
        // A character outside the strip draws nothing but still takes up its cell.
        if (isInStrip) canvas.draw(*strip_, source, toWorld.apply(target), tint());
        target.x += cell_.width;
    }
}

}  // namespace engine
