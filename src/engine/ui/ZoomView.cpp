/*
 * Moves and scales a container under a clipped window. The first finger drags; a second turns the
 * drag into a pinch. Lifting the finger starts a timer that repeats the last drag step, a little
 * shorter each frame, until it is slow or meets a limit, and then an action brings the content
 * back into range. Drags, pinches and coasting all place the content through `setContentOffset`,
 * which stops a running return and tells the listener.
 */
#include "engine/ui/ZoomView.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr float dragThresholdInches = 7.0F / 160;
constexpr float dampingOutOfRange = 0.35F;
constexpr float elasticShare = 0.2F;
// Applied per frame, whatever the frame's length. A first step of 20 units falls to `slowestStep`
// after 59 frames.
constexpr float slowingPerFrame = 0.95F;
constexpr float slowestStep = 1;
constexpr float returnSeconds = 0.15F;
constexpr const char* coastTimer = "coast";

/// Content that is smaller than the view rests in its bottom-left corner.
Point heldTo(const ZoomView::Range& range, Point offset) {
    // `min` may lie above `max`, which `std::clamp` does not allow. Here `max` is applied last and
    // wins: content 60 wide in a view of 100 has min 40 and max 0, and rests at 0.
    return {std::min(std::max(offset.x, range.min.x), range.max.x),
            std::min(std::max(offset.y, range.min.y), range.max.y)};
}

float toInches(float units) {
    const Size frame = director().frameSize();
    const Size visible = director().visibleSize();
    // The mean of both axes. A frame of 960 x 640 pixels showing 480 x 320 units has 2 pixels per
    // unit; at 160 dots per inch, 4 units are 0.05 inches, enough to start a drag, and 3 units are
    // not.
    const float pixelsPerUnit = (frame.width / visible.width + frame.height / visible.height) / 2;
    return units * pixelsPerUnit / device().dotsPerInch;
}

}  // namespace

ZoomView::ZoomView() {
    // Comes first, because the other methods use `container_` without a check.
    setContainer(nullptr);
    setClipsChildren(true);
    addTouchListener({.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { follow(touch); },
                      .ended = [this](const Touch& touch) { release(touch, true); },
                      .cancelled = [this](const Touch& touch) { release(touch, false); },
                      .swallows = true,
                      .watchesDescendants = true});
}

void ZoomView::setContainer(std::shared_ptr<Node> container) {
    if (container_) container_->removeFromParent();
    container_ = container ? std::move(container) : std::make_shared<Layer>();
    container_->setAnchor(anchor::bottomLeft);
    container_->setPosition({});
    addPart(container_);
    setContainerSize(container_->contentSize());
}

void ZoomView::addChild(std::shared_ptr<Node> child, int zOrder) {
    container_->addChild(std::move(child), zOrder);
}

void ZoomView::removeAllChildren() {
    container_->removeAllChildren();
}

void ZoomView::setContentSize(Size size) {
    Node::setContentSize(size);
    setContainerSize(container_->contentSize());
}

// For a view 300 wide and an unscaled container 900 wide, the range of x is -600 to 0 and the
// elastic limits are -660 to 60.
void ZoomView::setContainerSize(Size size) {
    container_->setContentSize(size);
    const Point give = Point{width(), height()} * elasticShare;
    elasticLimits_ = {range().min - give, range().max + give};
}

ZoomView::Range ZoomView::range() const {
    const Point scale = container_->scale();
    return {{width() - container_->width() * scale.x, height() - container_->height() * scale.y}, {0, 0}};
}

// With bouncing on, the offset is taken as it is, even out of range.
void ZoomView::setContentOffset(Point offset) {
    container_->stopAllActions();
    container_->setPosition(bounces_ ? offset : heldTo(range(), offset));
    notifyScrolled();
}

void ZoomView::setScrollListener(std::function<void(ZoomView&)> listener) {
    scrollListener_ = std::move(listener);
}

void ZoomView::notifyScrolled() {
    if (const auto listener = scrollListener_) listener(*this);
}

void ZoomView::setZoomScale(float scale) {
    const Point focus = touchLength_ > 0 ? touchPoint_ : Point{width(), height()} * 0.5F;
    // Taken before the scale changes, to find which content point lies under the focus; the offset
    // then puts that point back there. Going from scale 1 to 2 about x = 100 with offset 0 gives
    // 100 - 100 * 2 = -100.
    const Point focusedContent = container_->transformToParent().revert(focus);
    container_->setScale(std::clamp(scale, leastZoom_, mostZoom_));
    setContentOffset(focus - focusedContent * zoomScale());
}

void ZoomView::setZoomLimits(float least, float most) {
    leastZoom_ = least;
    // Keeps the limits in order, as `std::clamp` requires.
    mostZoom_ = std::max(least, most);
    if (zoomScale() < leastZoom_ || zoomScale() > mostZoom_) setZoomScale(zoomScale());
}

// Touches

bool ZoomView::grab(const Touch& touch) {
    if (touches_.size() == 2 || !containsPoint(touch.location)) return false;
    touches_.push_back(touch);
    container_->stopAllActions();
    // Stays false when one finger of a pinch lifts, so the finger left behind moves nothing.
    dragging_ = touches_.size() == 1;
    if (dragging_) {
        touchPoint_ = toLocal(touch.location);
        scrollDistance_ = {};
    } else {
        touchPoint_ = toLocal((touches_[0].location + touches_[1].location) * 0.5F);
        touchLength_ = pinchLength();
        // A first finger needs no such call, because `coastWithin` stops itself while `dragging_`
        // is set.
        unschedule(coastTimer);
        Widget::cancelPress();
    }
    return true;
}

// Measured in the container's own units, so the result shrinks as the zoom grows.
float ZoomView::pinchLength() const {
    return (container_->toLocal(touches_[0].location) - container_->toLocal(touches_[1].location)).length();
}

void ZoomView::follow(const Touch& touch) {
    const auto tracked = std::ranges::find(touches_, touch.id, &Touch::id);
    if (tracked == touches_.end() || !isVisible()) return;
    *tracked = touch;
    if (dragging_) {
        drag(toLocal(touch.location));
    } else if (touches_.size() == 2 && touchLength_ > 0) {
        // Fingers 100 apart at scale 1 that spread to 150 give 1 * 150 / 100 = 1.5. At that scale
        // they measure 100 again, so a further event at the same place leaves 1.5 unchanged.
        setZoomScale(zoomScale() * pinchLength() / touchLength_);
    }
}

void ZoomView::drag(Point point) {
    const Point move = alongDirection(point - touchPoint_);
    // `touchPoint_` stays put below the threshold, so small moves add up until they pass it.
    if (!moved_ && toInches(move.length()) < dragThresholdInches) return;

    // The move that starts a drag is swallowed, so that the content does not jump by the threshold.
    scrollDistance_ = moved_ ? resist(move) : Point{};
    if (!moved_) Widget::cancelPress();
    touchPoint_ = point;
    moved_ = true;
    setContentOffset(contentOffset() + scrollDistance_);
}

Point ZoomView::alongDirection(Point move) const {
    return {direction_ == Direction::vertical ? 0 : move.x, direction_ == Direction::horizontal ? 0 : move.y};
}

// Judged by where the content is before the move. Out of range, a step of 10 becomes 3.5, on that
// axis alone.
Point ZoomView::damped(Point move, const Range& limits) const {
    const Point offset = contentOffset();
    if (offset.x < limits.min.x || offset.x > limits.max.x) move.x *= dampingOutOfRange;
    if (offset.y < limits.min.y || offset.y > limits.max.y) move.y *= dampingOutOfRange;
    return move;
}

void ZoomView::release(const Touch& touch, bool lifted) {
    // Worked out before the touch is erased and `moved_` is cleared, since it depends on both.
    const bool coasts = lifted && isVisible() && (touches_.size() == 2 || moved_);
    if (std::erase_if(touches_, [&](const Touch& each) { return each.id == touch.id; }) == 0) return;
    touchLength_ = 0;
    if (touches_.empty()) dragging_ = moved_ = false;

    if (coasts) {
        schedule(coastTimer, [this](float dt) { coast(dt); });
    } else if (touches_.empty()) {
        // The touch may have caught the content on its way back.
        returnIntoRange();
    }
}

// `release` erases from `touches_`, so it is handed a copy and not a reference into the vector.
void ZoomView::onExit() {
    while (!touches_.empty()) release(Touch(touches_.back()), false);
}

// Coasting

void ZoomView::coastWithin(const Range& rigid) {
    if (dragging_) {
        unschedule(coastTimer);
        return;
    }
    const Range limits = bounces_ ? elasticLimits_ : rigid;
    // The place aimed at, not the place reached: without bouncing, `setContentOffset` holds the
    // content to its range, while this value still shows that the limit was met.
    const Point offset = contentOffset() + scrollDistance_;
    scrollDistance_ = scrollDistance_ * slowingPerFrame;
    setContentOffset(offset);

    const bool isSlow =
        std::abs(scrollDistance_.x) <= slowestStep && std::abs(scrollDistance_.y) <= slowestStep;
    if (isSlow || offset.x <= limits.min.x || offset.x >= limits.max.x || offset.y <= limits.min.y ||
        offset.y >= limits.max.y) {
        unschedule(coastTimer);
        returnIntoRange();
    }
}

void ZoomView::returnIntoRange() {
    Point target = heldTo(range(), contentOffset());
    // An axis that cannot be dragged is left where it is, even out of range.
    if (direction_ == Direction::vertical) target.x = contentOffset().x;
    if (direction_ == Direction::horizontal) target.y = contentOffset().y;
    if (target == contentOffset()) return;
    container_->stopAllActions();
    // Whoever gave the container may keep it for longer than the view.
    auto arrived = act::call(lifetime_.guard([this] { notifyScrolled(); }));
    container_->runAction(act::sequence({act::moveTo(returnSeconds, target), std::move(arrived)}));
}

}  // namespace engine
