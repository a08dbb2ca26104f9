/*
 * Routes touches to the listeners of a scene. A touch that begins is offered from the top of the
 * drawing order down, and those that take it are remembered in `fingers_` under the touch's id;
 * its later phases go straight to them. Call-backs may remove nodes or change the scene, so
 * targets hold their nodes weakly, are checked again before each call, and keep the node and its
 * ancestors alive during it.
 */
#include "engine/scene/TouchDispatcher.h"

#include <ranges>
#include <utility>

#include "engine/scene/Director.h"

namespace engine {

void TouchDispatcher::dispatch(Node& scene, TouchPhase phase, const Touch& touch) {
    const auto known = fingers_.find(touch.id);
    if (known != fingers_.end()) {
        known->second.touch = touch;
        // Copied, and the finger forgotten before the delivery, so that a call-back which cancels
        // all touches does not end this one twice.
        const auto targets = known->second.targets;
        if (phase != TouchPhase::moved) fingers_.erase(known);
        // A finger that comes down twice has lost its lifting somewhere.
        deliver(targets, phase == TouchPhase::began ? TouchPhase::cancelled : phase, touch);
    }
    if (phase == TouchPhase::began) {
        fingers_[touch.id] = {touch, offer(scene, [&](const TouchListener& listener) {
                                  return listener.began && listener.began(touch);
                              })};
    }
}

void TouchDispatcher::dispatchWheel(Node& scene, Point location, float notches) {
    // The takers are not kept, since nothing follows a turn of the wheel.
    offer(scene,
          [&](const TouchListener& listener) { return listener.wheel && listener.wheel(location, notches); });
}

void TouchDispatcher::cancelAll() {
    // Empties the map before the first call-back, which may then start or cancel touches without
    // disturbing the loop.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) {
        deliver(finger.targets, TouchPhase::cancelled, finger.touch);
    }
}

// The reverse of the order in `Node::visit`: children at -1, 0, 3 give 3, 0, the node's own
// listeners, -1. A hidden node leaves out its whole subtree.
void TouchDispatcher::collect(const std::shared_ptr<Node>& node, std::vector<Target>& targets) {
    if (!node->isVisible()) return;
    const auto topFirst = std::views::reverse(node->children());
    for (const auto& child : topFirst) {
        if (child->zOrder() >= 0) collect(child, targets);
    }
    for (const auto& listener : node->touchListeners_) targets.push_back({node, listener});
    for (const auto& child : topFirst) {
        if (child->zOrder() < 0) collect(child, targets);
    }
}

std::vector<TouchDispatcher::Target> TouchDispatcher::offer(
    Node& scene, const std::function<bool(TouchListener&)>& takes) {
    std::vector<Target> candidates;
    // The whole list is gathered before any listener is asked, because a listener may change the
    // tree.
    collect(scene.shared_from_this(), candidates);

    std::vector<Target> takers;
    std::shared_ptr<Node> swallower;
    for (const Target& candidate : candidates) {
        const auto node = candidate.node.lock();
        if (!node || !node->isShown() || director().isChangingScene()) continue;
        // Once a touch is swallowed, only watching listeners on ancestors of the swallower are
        // still asked. Other listeners on the swallower's own node are not, as a node is no
        // descendant of itself.
        if (swallower && !(candidate.listener->watchesDescendants && swallower->isDescendantOf(*node)))
            continue;

        const auto held = node->lineage();
        if (!takes(*candidate.listener)) continue;
        takers.push_back(candidate);
        // The first swallower stays: a scroll view that also swallows does not replace the button
        // inside it.
        if (candidate.listener->swallows && !swallower) swallower = node;
    }
    return takers;
}

void TouchDispatcher::deliver(const std::vector<Target>& targets, TouchPhase phase, const Touch& touch) {
    for (const Target& target : targets) {
        const auto node = target.node.lock();
        // Running is enough here: a node hidden in the middle of a touch still learns how it ends.
        if (!node || !node->isRunning()) continue;

        const TouchListener& listener = *target.listener;
        // An earlier listener of this very touch may have asked for another scene.
        const bool cancelled = phase == TouchPhase::cancelled || director().isChangingScene();
        // A copy of the function, so that a call-back may replace the listener's own functions
        // while it runs.
        const auto callback = cancelled                    ? listener.cancelled
                              : phase == TouchPhase::moved ? listener.moved
                                                           : listener.ended;
        const auto held = node->lineage();
        if (callback) callback(touch);
    }
}

}  // namespace engine
