#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// A clipped window, anchored at (0, 0), onto content that one finger drags along one axis. A drag may
/// start on a button inside it, and cancels that button's click.
class DragView : public Node {
public:
    /// Without touch the view also ignores the wheel; buttons inside it still work.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);

    /// On by default. When off, a touch on empty space also reaches what lies beneath the view.
    void setSwallowsTouches(bool swallows) { listener_.swallows = swallows; }

    /// The node that moves.
    Node& content() const { return *content_; }

protected:
    enum class Axis { horizontal, vertical };

    explicit DragView(Axis axis);

    virtual void onGrabbed() {}
    virtual void onDragged(float distance) = 0;
    /// `velocity` is in design units a second, and 0 when the touch was cancelled or never dragged.
    virtual void onReleased(float velocity) = 0;
    virtual void onWheel(float /*notches*/) {}

    void onExit() override;

private:
    struct Drag {
        int finger = 0;
        float last = 0;
        bool moving = false;
        float travelled = 0;  ///< Since the last frame.
        float velocity = 0;
    };

    float along(const Touch& touch) const;
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    void release(bool withVelocity);

    Axis axis_;
    std::shared_ptr<Node> content_;
    TouchListener& listener_;
    bool touchEnabled_ = true;
    std::optional<Drag> drag_;
};

}  // namespace engine
