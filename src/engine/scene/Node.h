#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"

namespace engine {

class Canvas;

/// A member of the scene graph; always held by a `std::shared_ptr`. A child is placed from its parent's
/// bottom-left corner. A parent owns its children, and a node its actions, timers and listeners, so their
/// call-backs may capture `this`. A call-back may remove its own node or an ancestor: both live until it
/// has returned.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Takes the child from any former parent. Equal z-orders draw in the order of adding, negative
    /// ones beneath this node.
    virtual void addChild(std::shared_ptr<Node> child, int zOrder = 0);
    virtual void removeAllChildren();

    /// A node that somebody still holds keeps its actions and timers for when it is added again.
    void removeFromParent();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    bool isDescendantOf(const Node& ancestor) const;
    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Geometry

    /// Where the anchor point lies in the parent.
    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position);

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);

    Point scale() const { return scale_; }
    void setScale(Point scale);
    void setScale(float scale) { setScale({scale, scale}); }

    /// Unscaled.
    virtual Size contentSize() const { return contentSize_; }
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }
    virtual void setContentSize(Size size);

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Point toWorld(Point local) const { return transformToWorld().apply(local); }
    Point toLocal(Point world) const { return transformToWorld().revert(world); }
    Rect localBounds() const;
    Rect worldBounds() const;

    /// The part of `worldBounds` that no clipping ancestor cuts off.
    Rect unclippedBounds() const;
    bool containsPoint(Point world) const;

    // Looks. Opacity and colour are the node's own: children do not inherit them.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    /// On the running scene, with no hidden ancestor.
    bool isShown() const;

    std::uint8_t opacity() const { return tint_.a; }
    void setOpacity(std::uint8_t opacity);

    /// Multiplied into what the node draws. The alpha is ignored.
    Color color() const { return {tint_.r, tint_.g, tint_.b}; }
    void setColor(Color color);

    /// Children are cut off at this node's bounds, for drawing and for touches.
    void setClipsChildren(bool clips);

    // Time. Actions and timers run only while the node is on the running scene.

    bool isRunning() const { return running_; }
    void runAction(Action action);
    void stopAllActions();
    /// Counts the calls of `stopAllActions`, so that an action can tell that a call-back has stopped it.
    unsigned timesStopped() const { return timesStopped_; }
    void schedule(const std::string& key, Scheduler::Callback callback, Timing timing = {});
    void unschedule(const std::string& key);

    /// Has `update` called every frame.
    void scheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Input

    /// Listeners are asked in reverse drawing order of their nodes. The result lasts as long as the node.
    TouchListener& addTouchListener(TouchListener listener);

    /// Has `onKeyReleased` called while the node is on the running scene.
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    virtual void onKeyReleased(Key /*key*/) {}

    /// Called while this node has the director's text focus, and when it has lost it.
    virtual void onTextEvent(const TextEvent& /*event*/) {}
    virtual void onTextFocusLost() {}

protected:
    /// The node has come onto the running scene, or has left it. A scene that is pushed over leaves,
    /// and enters again at the pop.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Draws the node's own content, which lies in `localBounds` before `toWorld`.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}

    /// To be called when what `draw` would draw has changed.
    void requestRedraw() const;

    /// Colour and opacity together.
    Color tint() const { return tint_; }

    /// Adds a child that belongs to the node's own make-up: `removeAllChildren` leaves it.
    void addPart(const std::shared_ptr<Node>& part, int zOrder = 0);

private:
    friend class Director;
    friend class TouchDispatcher;
    struct RunningAction;

    void attach(std::shared_ptr<Node> child, int zOrder, bool isPart);
    void enter();
    void exit();
    void visit(Canvas& canvas, const Transform& parentToWorld);
    void advanceActions(float dt);
    bool startNewActions();
    void advance(const std::shared_ptr<RunningAction>& running, float dt);
    void advanceTimers(float dt);
    bool hasWork() const;
    void askForFrames();

    /// This node and its ancestors, to be held while a call-back runs.
    std::vector<std::shared_ptr<Node>> lineage();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int zOrder_ = 0;
    int tag_ = -1;
    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size contentSize_;
    Color tint_;
    bool visible_ = true;
    bool running_ = false;
    bool clipsChildren_ = false;
    bool isPart_ = false;
    bool keysEnabled_ = false;
    bool getsFrames_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    unsigned timesStopped_ = 0;
    Scheduler timers_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
};

/// A node as large as the visible area.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace engine
