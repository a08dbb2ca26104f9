#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Input.h"

namespace engine {

class Node;

/// Offers each new touch to a scene's listeners, and sends the rest of it to those that took it.
class TouchDispatcher {
public:
    void dispatch(Node& scene, TouchPhase phase, const Touch& touch);
    static void dispatchWheel(Node& scene, Point location, float notches);

    /// Ends every touch under way as the system would.
    void cancelAll();

private:
    struct Target {
        std::weak_ptr<Node> node;
        std::shared_ptr<TouchListener> listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Target> targets;
    };

    static void collect(const std::shared_ptr<Node>& node, std::vector<Target>& targets);
    static std::vector<Target> offer(Node& scene, const std::function<bool(TouchListener&)>& takes);
    static void deliver(const std::vector<Target>& targets, TouchPhase phase, const Touch& touch);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
