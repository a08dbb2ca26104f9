/*
 * Builds actions as closures that carry their own progress. Timed ones go through over(), which
 * adds up frame times and hands the effect a share from 0 to 1; immediate ones are the same with
 * no length. An unfinished action answers with nothing and a finished one with its spare seconds,
 * which sequence() passes to the next step. A copy of an action that has begun goes on from where
 * it stood, so a fresh run needs a fresh action.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Frame times are rounded; sixty frames of a sixtieth must still make a second.
constexpr double timeTolerance = 1e-4;

// The back eases leave the range from 0 to 1: backIn(0.5) is 0.25 * (1.35 - 1.70), about -0.09,
// and backOut(0.5) about 1.09, so a value draws back first or overshoots before it settles.
float eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158F;
    const auto backIn = [](float u) { return u * u * ((overshoot + 1) * u - overshoot); };
    switch (ease) {
        case Ease::backIn:
            return backIn(t);
        case Ease::backOut:
            return 1 - backIn(1 - t);
        case Ease::linear:
            break;
    }
    return t;
}

Point between(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Calls `apply` with the share of the time that has passed, and with exactly 1 at the end.
Action over(float seconds, std::function<void(Node&, float)> apply) {
    return [seconds, apply = std::move(apply), elapsed = 0.0](Node& node, float dt) mutable {
        elapsed += dt;
        const bool finished = elapsed >= seconds - timeTolerance;
        // An action of no length is finished on its first call, so this never divides by zero.
        apply(node, finished ? 1.0F : static_cast<float>(elapsed / seconds));
        // The tolerance can end an action just before its time, which would make the rest
        // negative; it is cut to 0.
        return finished ? std::optional(std::max(0.0F, static_cast<float>(elapsed - seconds))) : std::nullopt;
    };
}

Action atOnce(std::function<void(Node&)> apply) {
    return over(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

Action fadeTo(float seconds, float target) {
    return over(seconds, [target, start = std::optional<float>()](Node& node, float t) mutable {
        // Read when first applied, not when built, so that in a sequence the fade starts from what
        // earlier steps left.
        if (!start) start = node.opacity();
        node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(*start, target, t))));
    });
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    return [steps = std::move(steps), next = std::size_t{0}](Node& node, float dt) mutable {
        const unsigned timesStopped = node.timesStopped();
        std::optional<float> left = dt;
        // With a delay of 0.5 and then a move, a frame of 0.6 ends the delay and gives the move
        // its first 0.1 at once.
        while (left && next < steps.size()) {
            // Asked before each step, because the one before may have removed the node or stopped
            // its actions. The rest is then not run, and the sequence answers as unfinished.
            const bool mayGoOn = node.isRunning() && node.timesStopped() == timesStopped;
            left = mayGoOn ? steps[next](node, *left) : std::nullopt;
            if (left) ++next;
        }
        return left;
    };
}

Action delay(float seconds) {
    return over(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    return atOnce([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Point target) {
    return over(seconds, [target, start = std::optional<Point>()](Node& node, float t) mutable {
        if (!start) start = node.position();
        node.setPosition(between(*start, target, t));
    });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return over(seconds, [scale, ease, start = std::optional<Point>()](Node& node, float t) mutable {
        if (!start) start = node.scale();
        // The end skips the curve, whose rounding could miss the target slightly.
        node.setScale(between(*start, {scale, scale}, t < 1 ? eased(ease, t) : 1));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, white.a);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action frames(const std::vector<std::string>& pictures, float secondsEach, AfterFrames after) {
    std::vector<std::shared_ptr<Picture>> loaded(pictures.size());
    std::ranges::transform(pictures, loaded.begin(), &Picture::load);
    const auto count = static_cast<float>(loaded.size());

    return over(secondsEach * count, [=, original = std::shared_ptr<Picture>()](Node& node, float t) mutable {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || loaded.empty()) return;
        if (!original) original = sprite->picture();
        // Of four pictures, t = 0.5 shows index 2; t = 1 would give 4, one past the end, and is
        // held at 3.
        const auto index = static_cast<std::size_t>(std::min(t * count, count - 1));
        sprite->setPicture(t == 1 && after == AfterFrames::restore ? original : loaded[index]);
    });
}

}  // namespace engine::act
