#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Timing {
    static constexpr unsigned forever = std::numeric_limits<unsigned>::max();

    float interval = 0;          ///< Seconds between runs; 0 is every frame.
    unsigned repeats = forever;  ///< Runs after the first.
    float delay = 0;             ///< Seconds before the first run; 0 is one interval.
};

/// A set of keyed timers. A call-back may schedule and unschedule any of them, its own included.
class Scheduler {
public:
    /// Receives the seconds since the timer last ran.
    using Callback = std::function<void(float dt)>;

    /// Replaces the timer of the same key. A timer runs at most once a frame.
    void schedule(const std::string& key, Callback callback, Timing timing = {});
    void unschedule(const std::string& key);
    bool isEmpty() const { return timers_.empty(); }

    /// Runs what is due, for as long as `mayRun` (when given) holds.
    void advance(float dt, const std::function<bool()>& mayRun = {});

private:
    struct Timer;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
