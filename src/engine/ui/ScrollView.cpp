/*
 * Scrolls its content up and down by finger, by wheel and by coasting on after a release. Each
 * move ends in moveContent, which keeps the content covering the view. A grab, a wheel turn or
 * setOffset stops the coasting.
 */
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float unitsPerNotch = 90;

/// A coasting list keeps 1/e of its speed after this many seconds, and stops below the slowest speed.
constexpr float coastingSeconds = 0.325F;
constexpr float slowestSpeed = 40;

constexpr const char* coastingTimer = "coasting";

}  // namespace

ScrollView::ScrollView() : DragView(Axis::vertical) {}

void ScrollView::addChild(std::shared_ptr<Node> child, int zOrder) {
    content().addChild(std::move(child), zOrder);
}

void ScrollView::removeAllChildren() {
    content().removeAllChildren();
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    content().setContentSize(
        {std::max(innerSize().width, size.width), std::max(innerSize().height, size.height)});
    moveContent(offset());
}

void ScrollView::setInnerSize(Size size) {
    // Read before the resize, so that the same place stays at the top when the height changes.
    const float scrolled = distanceFromTop();
    content().setContentSize({std::max(size.width, width()), std::max(size.height, height())});
    moveContent(height() - innerSize().height + scrolled);
}

void ScrollView::setOffset(float offset) {
    unschedule(coastingTimer);
    moveContent(offset);
}

void ScrollView::moveContent(float offset) {
    // A view 300 high on content of 1000 allows -700, the top, to 0, the bottom. The content is
    // never made smaller than the view, which keeps the range in order.
    content().setPosition({0, std::clamp(offset, height() - innerSize().height, 0.0F)});
}

void ScrollView::onGrabbed() {
    unschedule(coastingTimer);
}

void ScrollView::onDragged(float distance) {
    moveContent(offset() + distance);
}

void ScrollView::onReleased(float velocity) {
    if (std::abs(velocity) < slowestSpeed) return;
    schedule(coastingTimer, [this, velocity](float dt) mutable {
        const float kept = std::exp(-dt / coastingSeconds);
        // The exact distance for a decaying speed, so the path does not depend on the frame rate.
        // From 1000 units a second the list coasts a little over 312.
        const float wanted = offset() + velocity * coastingSeconds * (1 - kept);
        velocity *= kept;
        moveContent(wanted);
        // A difference means that the clamp held the content at an end.
        if (offset() != wanted || std::abs(velocity) < slowestSpeed) unschedule(coastingTimer);
    });
}

void ScrollView::onWheel(float notches) {
    setOffset(offset() - notches * unitsPerNotch);
}

}  // namespace engine
