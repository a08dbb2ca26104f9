/*
 * Turns the touches of one finger into calls of onGrabbed, onDragged and onReleased, which
 * subclasses use to move the content. The drag lives in drag_ from grab to release, and a timer
 * estimates its velocity meanwhile.
 */
#include "engine/ui/DragView.h"

#include <utility>

#include "engine/ui/Widget.h"

namespace engine {
namespace {

/// The velocity of a drag follows the finger with about this lag, in seconds.
constexpr float velocityLag = 0.04F;

constexpr const char* velocityTimer = "drag velocity";

}  // namespace

DragView::DragView(Axis axis)
    : axis_(axis),
      content_(std::make_shared<Node>()),
      listener_(addTouchListener({
          .began = [this](const Touch& touch) { return grab(touch); },
          .moved = [this](const Touch& touch) { follow(touch); },
          .ended =
              [this](const Touch& touch) {
                  if (drag_ && drag_->finger == touch.id) release(true);
              },
          .cancelled =
              [this](const Touch& touch) {
                  if (drag_ && drag_->finger == touch.id) release(false);
              },
          .wheel =
              [this](Point location, float notches) {
                  if (!touchEnabled_ || !containsPoint(location)) return false;
                  onWheel(notches);
                  return true;
              },
          .swallows = true,
          .watchesDescendants = true,
      })) {
    setClipsChildren(true);
    addPart(content_);
}

void DragView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) release(false);
}

void DragView::onExit() {
    release(false);
}

float DragView::along(const Touch& touch) const {
    // Measured in the view and not in the content, which moves under the finger.
    const Point local = toLocal(touch.location);
    return axis_ == Axis::vertical ? local.y : local.x;
}

bool DragView::grab(const Touch& touch) {
    if (!touchEnabled_ || !containsPoint(touch.location)) return false;
    // A second finger is accepted but ignored: follow and release go by the id of the first.
    if (drag_) return true;

    drag_ = Drag{.finger = touch.id, .last = along(touch)};
    schedule(velocityTimer, [this](float dt) {
        if (!drag_ || dt <= 0) return;
        // With 8 units travelled in 0.016 s, latest is 500; the weight is 0.4, so a velocity of 0
        // becomes 200. A finger at rest travels 0, and the velocity decays.
        const float latest = std::exchange(drag_->travelled, 0) / dt;
        drag_->velocity = std::lerp(drag_->velocity, latest, std::min(1.0F, dt / velocityLag));
    });
    onGrabbed();
    return true;
}

void DragView::follow(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id) return;
    const float distance = along(touch) - drag_->last;
    if (!drag_->moving) {
        // Until the tolerance is passed last stays put, so slow movement adds up, and the first
        // step covers the whole way from the grab.
        if (std::abs(distance) <= tapTolerance) return;
        drag_->moving = true;
        Widget::cancelPress();
    }
    drag_->last += distance;
    drag_->travelled += distance;
    onDragged(distance);
}

void DragView::release(bool withVelocity) {
    if (!drag_) return;
    const float velocity = withVelocity ? drag_->velocity : 0;
    // Cleared before onReleased, so a release made from within it returns at once.
    drag_.reset();
    unschedule(velocityTimer);
    onReleased(velocity);
}

}  // namespace engine
