// A node's actions and timers.

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

// An action and its state, shared so that a loop over a copy of `actions_` still sees the flags
// change.
struct Node::RunningAction {
    Action action;
    bool started = false;
    bool stopped = false;
};

void Node::runAction(Action action) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
    askForFrames();
}

void Node::stopAllActions() {
    ++timesStopped_;
    // Clearing the list does not reach the copies that are being walked further up the call stack;
    // the flag makes `advance` skip these actions.
    for (const auto& running : actions_) running->stopped = true;
    actions_.clear();
}

void Node::schedule(const std::string& key, Scheduler::Callback callback, Timing timing) {
    timers_.schedule(key, std::move(callback), timing);
    askForFrames();
}

void Node::unschedule(const std::string& key) {
    timers_.unschedule(key);
}

void Node::scheduleUpdate() {
    schedule("update", [this](float dt) { update(dt); });
}

bool Node::hasWork() const {
    return running_ && (!actions_.empty() || !timers_.isEmpty());
}

void Node::askForFrames() {
    // `getsFrames_` keeps the node from being listed twice among the director's busy nodes.
    if (getsFrames_ || !hasWork()) return;
    getsFrames_ = true;
    director().busyNodes_.push_back(weak_from_this());
}

void Node::advanceActions(float dt) {
    for (const auto& running : std::vector(actions_)) {
        if (running->started) advance(running, dt);
    }
}

// Gives each new action a first step of no duration. Actions added during such a step are not in
// the copy and wait for another call; the result says whether any was started.
bool Node::startNewActions() {
    bool any = false;
    for (const auto& running : std::vector(actions_)) {
        if (running->started || !running_) continue;
        running->started = any = true;
        advance(running, 0);
    }
    return any;
}

void Node::advance(const std::shared_ptr<RunningAction>& running, float dt) {
    // An action that returns true has finished. If it called `stopAllActions` itself, the list is
    // already empty and the erase finds nothing.
    if (running_ && !running->stopped && running->action(*this, dt)) std::erase(actions_, running);
}

void Node::advanceTimers(float dt) {
    timers_.advance(dt, [this] { return running_; });
}

}  // namespace engine
