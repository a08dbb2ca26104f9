#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Something that happens to a node over time; `Node::runAction` starts it. It is given each frame's
/// seconds and, once it has finished, answers with the seconds that it did not need.
using Action = std::function<std::optional<float>(Node& node, float dt)>;

enum class Ease { linear, backIn, backOut };

namespace act {

Action sequence(std::vector<Action> steps);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action moveTo(float seconds, Point target);
Action scaleTo(float seconds, float scale, Ease ease = Ease::linear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

enum class AfterFrames { keepLast, restore };

/// Shows each picture in turn on a `Sprite`.
Action frames(const std::vector<std::string>& pictures, float secondsEach, AfterFrames after);

}  // namespace act
}  // namespace engine
