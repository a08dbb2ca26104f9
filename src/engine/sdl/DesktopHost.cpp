#include "engine/sdl/DesktopHost.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Locale.h"
#include "engine/core/Log.h"
#include "engine/sdl/Events.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall, animations go on from where they were instead of jumping to their end.
constexpr Seconds longestFrame(0.25F);

/// Decoding and drawing use tens of megabytes for a moment, which the allocator would keep through hours of
/// waiting. This hands them back to the system once the screen has come to rest.
class HeapTrimmer {
public:
    void afterFrame(Clock::time_point now, bool minimised) {
        if (framesDrawn_ != director().framesDrawn()) due_ = now + rest;
        framesDrawn_ = director().framesDrawn();
        if (now < due_ && !minimised) return;
        due_ = Clock::time_point::max();
        malloc_trim(0);
    }

private:
    static constexpr std::chrono::seconds rest{1};

    std::uint64_t framesDrawn_ = 0;
    Clock::time_point due_ = Clock::time_point::max();
};

void startVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Left to itself SDL falls back on a driver that shows nothing, and complains of each one before it.
    const char* withWayland = std::getenv("DISPLAY") ? "x11,wayland" : "wayland";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? withWayland : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
    SDL_StopTextInput();
}

/// Handles events until the next frame is due; in the background, until there has been one. False when
/// the program is to end.
bool handleEventsUntil(Clock::time_point due, const sdl::Window& window, Engine& engine) {
    SDL_Event event;
    if (engine.isInBackground()) {
        if (SDL_WaitEvent(&event) != 0 && !sdl::handleEvent(event, window, engine)) return false;
    } else {
        std::this_thread::sleep_until(due);
    }
    while (SDL_PollEvent(&event) != 0) {
        if (!sdl::handleEvent(event, window, engine)) return false;
    }
    return true;
}

}  // namespace

DesktopHost::DesktopHost(std::optional<Size> frameSize) : device_(deviceOfLocale(environmentLocale())) {
    startVideo();
    frameSize_ = frameSize.value_or(sdl::Window::portraitSize());
    if (float dots = 0; SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0 && dots > 0)
        device_.dotsPerInch = dots;
}

DesktopHost::~DesktopHost() {
    window_.reset();
    SDL_Quit();
}

void DesktopHost::run(Engine& engine) {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    HeapTrimmer trimmer;
    while (window_ && handleEventsUntil(due, *window_, engine)) {
        const Clock::time_point start = Clock::now();
        engine.frame(std::min<Seconds>(start - std::exchange(last, start), longestFrame).count());
        showWaitingMessages();
        trimmer.afterFrame(start, engine.isInBackground());
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
        due = std::max(due + interval, start);
    }
    engine.enterBackground();
}

std::int64_t DesktopHost::now() const {
    return std::time(nullptr);
}

std::uint32_t DesktopHost::randomSeed() const {
    return std::random_device()();
}

Display& DesktopHost::openDisplay(const std::string& title, const SurfaceFormat& format) {
    window_ = std::make_unique<sdl::Window>(title, frameSize_, format);
    return window_->display();
}

// The alert holds the program until it is closed, so it waits for the end of the frame.
void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    log("%s: %s", title.c_str(), text.c_str());
    waitingMessages_.emplace_back(title, text);
}

void DesktopHost::showWaitingMessages() {
    for (const auto& [title, text] : std::exchange(waitingMessages_, {})) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window_->handle());
    }
}

void DesktopHost::openUrl(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        return log("cannot start %s: %s", program.c_str(), std::generic_category().message(error).c_str());
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopHost::setTextInputArea(std::optional<Rect> area) {
    if (!area || !window_) return SDL_StopTextInput();
    SDL_StartTextInput();
    const SDL_Rect inWindow = window_->toWindow(*area);
    SDL_SetTextInputRect(&inWindow);
}

void DesktopHost::wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

}  // namespace engine
