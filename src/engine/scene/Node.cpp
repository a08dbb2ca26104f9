/*
 * Keeps the scene graph: links nodes, carries the running state down the tree, works out positions
 * and bounds, and draws. `attach` and `removeFromParent` change the links, then pass control to
 * `enter` or `exit`, which tell the subtree that it has come onto the running scene or left it.
 * The setters ask the director for a new frame just when a value changes on a node that is shown.
 * `visit` then walks the children in the z-order that `attach` keeps.
 */
#include "engine/scene/Node.h"

#include <utility>

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Node::Node() = default;

// `parent_` is a plain pointer, so a child that is still held elsewhere would be left pointing at
// a destroyed node.
Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder) {
    attach(std::move(child), zOrder, false);
}

void Node::addPart(const std::shared_ptr<Node>& part, int zOrder) {
    attach(part, zOrder, true);
}

void Node::attach(std::shared_ptr<Node> child, int zOrder, bool isPart) {
    // Before the place is sought, because the child may already be in this list and its removal
    // shifts the others. A running child gets its `onExit` here and a new `onEnter` below.
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->isPart_ = isPart;
    // The place after the last equal z-order: adding 0 to children at -1, 0, 0, 2 inserts at index
    // 3. `visit` and the touch dispatcher rely on this order.
    const auto place = std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder);
    // Held, because it may remove itself as it enters.
    const std::shared_ptr<Node> added = *children_.insert(place, std::move(child));
    if (running_) added->enter();
    added->requestRedraw();
}

void Node::removeAllChildren() {
    // Walks a copy, since each removal erases from `children_`. An `onExit` may also have moved a
    // later child to another parent, which the test of `parent_` leaves alone.
    for (const auto& child : std::vector(children_)) {
        if (!child->isPart_ && child->parent_ == this) child->removeFromParent();
    }
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The list may hold the last reference, and `exit` has still to run on this node.
    const auto self = shared_from_this();
    // Must come before the unlinking and `exit`, after which `isShown` is false and no redraw
    // would be asked for.
    requestRedraw();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    exit();
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

std::vector<std::shared_ptr<Node>> Node::lineage() {
    std::vector<std::shared_ptr<Node>> nodes;
    for (Node* node = this; node; node = node->parent_) nodes.push_back(node->shared_from_this());
    return nodes;
}

// Children enter before the node's own `onEnter`. `running_` is set first, because `askForFrames`
// tests it and because a child added meanwhile must enter through `attach`, not being in the copy
// walked here.
void Node::enter() {
    if (running_) return;
    running_ = true;
    askForFrames();
    // A child that enters may take this node off the scene again.
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enter();
    }
    if (running_) onEnter();
}

// The reverse of `enter`: the node hears of it before its children. Actions and timers stay in
// place, so entering again resumes them.
void Node::exit() {
    if (!running_) return;
    running_ = false;
    onExit();
    for (const auto& child : std::vector(children_)) child->exit();
}

void Node::setPosition(Point position) {
    if (std::exchange(position_, position) != position) requestRedraw();
}

void Node::setAnchor(Point anchor) {
    if (std::exchange(anchor_, anchor) != anchor) requestRedraw();
}

void Node::setScale(Point scale) {
    if (std::exchange(scale_, scale) != scale) requestRedraw();
}

void Node::setContentSize(Size size) {
    if (std::exchange(contentSize_, size) != size) requestRedraw();
}

Transform Node::transformToParent() const {
    const Size size = contentSize();
    // The anchor is a share of the scaled size. With size 100 x 40, anchor (0.5, 0.5), scale 2 and
    // position (200, 100), the bottom-left corner lies at (100, 60).
    return {scale_, position_ - Point{anchor_.x * size.width * scale_.x, anchor_.y * size.height * scale_.y}};
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld().after(transformToParent()) : transformToParent();
}

Rect Node::localBounds() const {
    const Size size = contentSize();
    return {0, 0, size.width, size.height};
}

Rect Node::worldBounds() const {
    return transformToWorld().apply(localBounds());
}

Rect Node::unclippedBounds() const {
    Rect bounds = worldBounds();
    // Starts at the parent: a node's own clipping flag does not cut its own bounds.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clipsChildren_) bounds = bounds.intersection(node->worldBounds());
    }
    return bounds;
}

bool Node::containsPoint(Point world) const {
    const Rect bounds = unclippedBounds();
    return !bounds.isEmpty() && bounds.contains(world);
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    requestRedraw();  // One of the two finds the node shown.
    visible_ = visible;
    requestRedraw();
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(std::uint8_t opacity) {
    if (std::exchange(tint_.a, opacity) != opacity) requestRedraw();
}

void Node::setColor(Color color) {
    // The alpha of `tint_` is the opacity, so a node at opacity 128 stays at 128 whatever alpha
    // the colour brings.
    color.a = tint_.a;
    if (std::exchange(tint_, color) != color) requestRedraw();
}

void Node::setClipsChildren(bool clips) {
    if (std::exchange(clipsChildren_, clips) != clips) requestRedraw();
}

void Node::requestRedraw() const {
    if (isShown()) director().requestRedraw();
}

// Draws the node's own content between its negative and its other children: with z-orders -1, 0, 3
// the order is -1, own content, 0, 3. The children are walked without a copy, so no `draw` may
// change the list being walked.
void Node::visit(Canvas& canvas, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld.after(transformToParent());
    if (clipsChildren_) canvas.pushClip(toWorld.apply(localBounds()));

    bool drawn = false;
    for (const auto& child : children_) {
        if (child->zOrder_ >= 0 && !std::exchange(drawn, true)) draw(canvas, toWorld);
        child->visit(canvas, toWorld);
    }
    // No child had a z-order of 0 or more, so the content comes last.
    if (!drawn) draw(canvas, toWorld);

    if (clipsChildren_) canvas.popClip();
}

TouchListener& Node::addTouchListener(TouchListener listener) {
    // Each listener has its own allocation, so the returned reference survives growth of the
    // vector.
    return *touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

Layer::Layer() {
    Node::setContentSize(director().visibleSize());
}

}  // namespace engine
