#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Host.h"
#include "engine/core/Scheduler.h"

namespace engine {

/// The host, and what lives exactly as long as the engine runs on it. Games use the functions below.
class Runtime : public Current<Runtime> {
public:
    explicit Runtime(Host& machine);
    ~Runtime();

    Host& host;
    Scheduler scheduler;
    std::mt19937 random;

    /// Runs what has been posted so far, in order.
    void runPostedWork();

    /// `step` runs when the engine stops, after the scenes have gone, the latest first.
    void atShutdown(std::function<void()> step);
    void shutDown();

private:
    std::vector<std::function<void()>> shutdownSteps_;
};

/// The wall clock in Unix seconds.
std::int64_t now();

/// The local calendar at an instant.
std::tm localTime(std::int64_t unixSeconds);

/// A uniform draw from `low` to `high`, both included, from the shared Mersenne Twister.
int randomInt(int low, int high);

const Device& device();

/// Timers that belong to no node. They stand still in the background.
Scheduler& scheduler();

/// Runs `work` on the main thread in the next frame. Any thread may post; without an engine the work
/// is dropped.
void post(std::function<void()> work);

/// Opens an http, https or mailto address outside the app. Anything else is refused and logged.
bool openUrl(const std::string& url);

/// A native alert.
void showMessage(const std::string& title, const std::string& text);

}  // namespace engine
