/*
 * Counts timers down by the frame's seconds and runs those that reach zero. advance() walks a copy
 * of the list, so call-backs may change the real one, and the cancelled flag marks timers removed
 * meanwhile. A timer added during the walk starts counting in the next advance().
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

struct Scheduler::Timer {
    std::string key;
    Callback callback;
    Timing timing;
    double untilDue = 0;
    float sinceLastRun = 0;
    bool cancelled = false;
};

void Scheduler::schedule(const std::string& key, Callback callback, Timing timing) {
    unschedule(key);
    const float untilDue = timing.delay > 0 ? timing.delay : timing.interval;
    timers_.push_back(std::make_shared<Timer>(Timer{key, std::move(callback), timing, untilDue}));
}

void Scheduler::unschedule(const std::string& key) {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    if (found == timers_.end()) return;
    (*found)->cancelled = true;
    timers_.erase(found);
}

void Scheduler::advance(float dt, const std::function<bool()>& mayRun) {
    for (const auto& timer : std::vector(timers_)) {
        if (mayRun && !mayRun()) return;
        if (timer->cancelled) continue;
        timer->sinceLastRun += dt;
        timer->untilDue -= dt;
        if (timer->untilDue > 0) continue;

        // What a frame overshoots is taken off the next interval, so that a repeating timer does not drift.
        timer->untilDue = std::max(0.0, timer->untilDue + timer->timing.interval);
        // With repeats 2 the runs see 2, 1 and 0, so three in all. The last is unscheduled before
        // its call-back, which can then schedule the same key anew.
        if (timer->timing.repeats == 0) {
            unschedule(timer->key);
        } else if (timer->timing.repeats != Timing::forever) {
            --timer->timing.repeats;
        }
        timer->callback(std::exchange(timer->sinceLastRun, 0));
    }
}

}  // namespace engine
