/*
 * Draws one of three pictures, chosen from the widget's state at each draw. The normal picture
 * alone sets the content size, so the other two are stretched or shrunk to its bounds.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Canvas.h"

namespace engine {

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : pressed_(Picture::load(pressed)), disabled_(Picture::load(disabled)) {
    setNormalPicture(normal);
    setTouchEnabled(true);
}

void Button::setNormalPicture(const std::string& normal) {
    normal_ = Picture::load(normal);
    // Naming Node keeps the call from reaching an override of setContentSize, which matters
    // because the constructor comes through here too.
    Node::setContentSize(normal_->size());
    requestRedraw();
}

const std::shared_ptr<Picture>& Button::picture() const {
    if (state() == State::normal) return normal_;
    const auto& own = state() == State::pressed ? pressed_ : disabled_;
    return own->size().isEmpty() ? normal_ : own;
}

void Button::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.draw(*picture(), toWorld.apply(localBounds()), tint());
}

// A model that is not a Button changes nothing. The pictures are shared with the model, so a copy
// loads no file again.
void Button::copySpecialProperties(const Widget& model) {
    const auto* other = dynamic_cast<const Button*>(&model);
    if (!other) return;
    normal_ = other->normal_;
    pressed_ = other->pressed_;
    disabled_ = other->disabled_;
    zoomScale_ = other->zoomScale_;
}

std::shared_ptr<Button> Menu::addItem(const std::string& normal, const std::string& pressed,
                                      Widget::ClickListener onClick) {
    auto item = std::make_shared<Button>(normal, pressed);
    item->setClickListener(std::move(onClick));
    addChild(item);
    return item;
}

}  // namespace engine
