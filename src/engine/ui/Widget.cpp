/*
 * Turns touches into a pressed look and a click. `pressedWidget` is shared by all widgets and goes
 * with the `finger_` of the one it points to: `press` sets both and `release` clears both.
 * Disabling, switching touch off, leaving the scene and `cancelPress` end a press through
 * `release`, without a click.
 */
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Does not own the widget, so the destructor has to clear it.
Widget* pressedWidget = nullptr;

}  // namespace

Widget::Widget() {
    setAnchor(anchor::center);
    addTouchListener({
        .began =
            [this](const Touch& touch) {
                if (!takesTouchAt(touch.location)) return false;
                press(touch);
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                // Sliding off keeps the finger, so sliding back presses the widget again and can
                // still click.
                if (finger_ == touch.id) setState(hitTest(touch.location) ? State::pressed : State::normal);
            },
        .ended =
            [this](const Touch& touch) {
                if (finger_ != touch.id) return;
                release();
                // The copy lets the listener set another one while it runs.
                const auto listener = clickListener_;
                if (listener && isShown() && takesTouchAt(touch.location)) listener(*this);
            },
        .cancelled =
            [this](const Touch& touch) {
                if (finger_ == touch.id) release();
            },
        .wheel = [this](Point location, float) { return takesTouchAt(location); },
        .swallows = true,
    });
}

// A pointer left behind would block every later press, and `cancelPress` would follow it.
Widget::~Widget() {
    if (pressedWidget == this) pressedWidget = nullptr;
}

void Widget::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    // Must come before the new state: `release` sets `normal`, which would undo `disabled`.
    release();
    setState(enabled ? State::normal : State::disabled);
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) release();
}

void Widget::cancelPress() {
    if (pressedWidget) pressedWidget->release();
}

// The clone calls the same listener, but passes itself as the sender. Children that are not
// widgets are left out.
std::shared_ptr<Widget> Widget::clone() const {
    auto copy = createCloneInstance();
    copy->setTag(tag());
    copy->setPosition(position());
    copy->setAnchor(anchor());
    copy->setScale(scale());
    copy->setContentSize(contentSize());
    copy->setVisible(isVisible());
    copy->setColor(color());
    copy->setOpacity(opacity());
    copy->setEnabled(isEnabled());
    copy->setTouchEnabled(touchEnabled_);
    copy->setClickListener(clickListener_);
    copy->copySpecialProperties(*this);
    for (const auto& child : children()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) {
            copy->addChild(widget->clone(), child->zOrder());
        }
    }
    return copy;
}

void Widget::onExit() {
    release();
}

bool Widget::takesTouchAt(Point world) const {
    return touchEnabled_ && isEnabled() && hitTest(world);
}

// A second finger is swallowed all the same, but presses nothing.
void Widget::press(const Touch& touch) {
    if (pressedWidget) return;
    pressedWidget = this;
    finger_ = touch.id;
    setState(State::pressed);
}

void Widget::release() {
    // Without this check, an unpressed widget that is disabled or leaves the scene would end
    // another widget's press.
    if (!finger_) return;
    finger_.reset();
    pressedWidget = nullptr;
    setState(State::normal);
}

void Widget::setState(State state) {
    if (state_ == state) return;
    // Stored before the hook runs, so that `state()` already gives the new value there.
    state_ = state;
    requestRedraw();
    onStateChanged(state);
}

Layout::Layout(Size size) {
    setAnchor(anchor::bottomLeft);
    Node::setContentSize(size);
}

}  // namespace engine
