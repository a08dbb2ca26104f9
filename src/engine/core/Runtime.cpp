/*
 * Ties the engine to its host: free functions reach the running engine through Runtime::current(),
 * while work from other threads passes through one mailbox under a mutex. post() queues the work
 * and wakes the host, and runPostedWork() empties the queue. Shutting down closes the mailbox
 * before it tears anything down.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// Other threads may post at any time, also while no engine runs, so this is not part of `Runtime`.
struct Mailbox {
    std::mutex mutex;
    Host* host = nullptr;
    std::vector<std::function<void()>> work;

    // Swaps the queue out, so that the work runs without the lock and may post again; such work
    // waits for the next batch.
    std::vector<std::function<void()>> take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(work, {});
    }

    void deliverTo(Host* receiver) {
        const std::scoped_lock lock(mutex);
        host = receiver;
    }
} mailbox;

bool mayOpen(const std::string& url) {
    constexpr std::array schemes{"http://", "https://", "mailto:"};
    const std::string lower = lowerCase(url);
    return std::ranges::any_of(schemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, isControl);
}

}  // namespace

Runtime::Runtime(Host& machine) : host(machine), random(machine.randomSeed()) {
    mailbox.deliverTo(&host);
}

Runtime::~Runtime() {
    shutDown();
}

void Runtime::runPostedWork() {
    for (const auto& work : mailbox.take()) work();
}

void Runtime::atShutdown(std::function<void()> step) {
    shutdownSteps_.push_back(std::move(step));
}

void Runtime::shutDown() {
    // From here on posts are dropped, also those that the steps below make.
    mailbox.deliverTo(nullptr);
    mailbox.take();
    while (!shutdownSteps_.empty()) {
        const auto step = std::move(shutdownSteps_.back());
        // Taken off before it runs, so a step may add another, which then runs next.
        shutdownSteps_.pop_back();
        step();
    }
    scheduler = {};
}

std::int64_t now() {
    return Runtime::current().host.now();
}

std::tm localTime(std::int64_t unixSeconds) {
    const std::time_t instant = unixSeconds;
    std::tm calendar{};
    localtime_r(&instant, &calendar);
    return calendar;
}

int randomInt(int low, int high) {
    return std::uniform_int_distribution(low, high)(Runtime::current().random);
}

const Device& device() {
    return Runtime::current().host.device();
}

Scheduler& scheduler() {
    return Runtime::current().scheduler;
}

void post(std::function<void()> work) {
    const std::scoped_lock lock(mailbox.mutex);
    if (!mailbox.host) return;
    mailbox.work.push_back(std::move(work));
    // Waking under the lock keeps shutDown() from withdrawing the host halfway.
    mailbox.host->wake();
}

bool openUrl(const std::string& url) {
    if (!mayOpen(url)) {
        log("refused to open an address that is not http, https or mailto");
        return false;
    }
    Runtime::current().host.openUrl(url);
    return true;
}

void showMessage(const std::string& title, const std::string& text) {
    Runtime::current().host.showMessage(title, text);
}

}  // namespace engine
