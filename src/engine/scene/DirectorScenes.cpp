// The stack of scenes and the transitions between them.

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

// Only queues the request; changeScenes() carries it out. The scene must not be null, since
// begin() enters whatever is then on top of the stack.
void Director::runScene(std::shared_ptr<Scene> scene, Transition transition) {
    requests_.push_back({Request::Kind::replace, std::move(scene), transition});
}

void Director::pushScene(std::shared_ptr<Scene> scene, Transition transition) {
    requests_.push_back({Request::Kind::push, std::move(scene), transition});
}

void Director::popScene() {
    requests_.push_back({Request::Kind::pop, nullptr, {}});
}

std::shared_ptr<Scene> Director::runningScene() const {
    return scenes_.empty() ? nullptr : scenes_.back();
}

void Director::changeScenes(float dt) {
    if (change_) {
        change_->elapsed += dt;
        requestRedraw();
        if (change_->elapsed >= change_->transition.seconds) finishChange();
    }
    // Requests without animation are all carried out in this one frame. An animated one sets
    // change_, which holds back the rest until it has finished; its own time starts with the next
    // frame.
    while (!change_ && !requests_.empty()) {
        Request request = std::move(requests_.front());
        requests_.pop_front();
        begin(std::move(request));
    }
}

void Director::begin(Request request) {
    // Even if nothing changes: a finger may have lifted unheard since the request.
    cancelTouches();
    // The last scene cannot be popped, so the stack never becomes empty this way.
    if (request.kind == Request::Kind::pop && scenes_.size() < 2) return;
    setTextFocus(nullptr);
    requestRedraw();

    const auto outgoing = runningScene();
    if (outgoing && request.kind != Request::Kind::push) scenes_.pop_back();
    if (request.scene) scenes_.push_back(std::move(request.scene));

    const bool animated = outgoing && request.transition.kind != Transition::Kind::none;
    // Keeps the outgoing scene alive for drawScenes() after the stack has let go of it. The first
    // scene has none to replace and so appears at once, whatever its transition.
    if (animated) change_ = Change{outgoing, request.transition};
    if (outgoing && (!animated || request.kind == Request::Kind::push)) outgoing->exit();
    runningScene()->enter();
}

void Director::finishChange() {
    if (!change_) return;
    const auto outgoing = std::move(change_->outgoing);
    // Reset before exit(), so that code run by the leaving scene no longer finds this change under
    // way.
    change_.reset();
    outgoing->exit();
}

// Needs a scene on the stack, which draw() has checked.
void Director::drawScenes(Canvas& canvas) {
    Scene& incoming = *scenes_.back();
    if (!change_) return incoming.visit(canvas, {});

    Scene& outgoing = *change_->outgoing;
    // A transition of 0 seconds takes the second branch, which avoids dividing by zero.
    const float t =
        change_->elapsed < change_->transition.seconds ? change_->elapsed / change_->transition.seconds : 1;
    const auto [width, height] = visibleSize_;

    if (change_->transition.kind == Transition::Kind::fade) {
        (t < 0.5F ? outgoing : incoming).visit(canvas, {});
        Color veil = black;
        // The veil is clear at t = 0 and 1, half opaque at 0.25 and full at 0.5, just when the
        // scenes are swapped beneath it.
        veil.a = static_cast<std::uint8_t>(black.a * (1 - std::abs(2 * t - 1)));
        return canvas.fill({0, 0, width, height}, veil);
    }

    // Pictures may be wider than the visible area, so each scene is cut to its own part of the screen.
    const float side = change_->transition.kind == Transition::Kind::slideInFromRight ? 1 : -1;
    // The scenes stay one width apart: sliding in from the right over 800 units, at t = 0.25 the
    // outgoing one is at -200 and the incoming one at 600.
    for (const auto& [scene, x] :
         {std::pair(&outgoing, -side * t * width), {&incoming, side * (1 - t) * width}}) {
        canvas.pushClip({x, 0, width, height});
        scene->visit(canvas, {.offset = {x, 0}});
        canvas.popClip();
    }
}

void Director::end() {
    cancelTouches();
    finishChange();
    // Only the top scene is left here, since those below had their exit() when they were covered.
    if (const auto scene = runningScene()) scene->exit();
    if (notices_) notices_->exit();
    notices_.reset();
    requests_.clear();
    // Captures still waiting are dropped without a call to their completions.
    captures_.clear();
    scenes_.clear();
}

}  // namespace engine
