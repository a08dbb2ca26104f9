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
#include "engine/ui/Notice.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall, animations go on from where they were instead of jumping to their end.
constexpr Seconds longestFrame(0.25F);

/// The game is at rest when there has been no event and no drawing for this long.
constexpr std::chrono::seconds timeToRest(1);

/// At rest, frames only keep the clocks going. An event still gets its frame at once.
constexpr int restingFrameMilliseconds = 50;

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

/// The alert's own window, whose design units are its pixels: a little wider than a notice's panel.
constexpr Size alertFrame{640, 480};

/// Shows one notice in its own window, and ends the run when it has been closed.
class AlertApplication : public Application {
public:
    AlertApplication(std::string title, std::string text, NoticeLook look)
        : title_(std::move(title)), text_(std::move(text)), look_(std::move(look)) {}

    bool onLaunched() override {
        director().openView(title_);
        director().setDesignResolution(director().frameSize(), ResolutionPolicy::fixedWidth);
        director().runScene(std::make_shared<Scene>());
        setNoticeLook(look_);
        director().showNotice(makeNotice(title_, text_, [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }));
        return true;
    }
    void onEnteredBackground() override {}
    void onEnteringForeground() override {}

private:
    std::string title_;
    std::string text_;
    NoticeLook look_;
};

/// Waits until the next frame is due, in the background until there is an event, and gives the first event.
std::optional<SDL_Event> awaitFrame(Clock::time_point due, bool resting, const Engine& engine) {
    constexpr int forever = -1;
    if (!resting) std::this_thread::sleep_until(due);
    const int timeout = engine.isInBackground() ? forever : resting ? restingFrameMilliseconds : 0;
    SDL_Event event;
    return SDL_WaitEventTimeout(&event, timeout) != 0 ? std::optional(event) : std::nullopt;
}

/// Handles an event and those that wait behind it. False when the program is to end.
bool handleEventsFrom(SDL_Event event, const sdl::Window& window, Engine& engine) {
    do {
        if (!sdl::handleEvent(event, window, engine)) return false;
    } while (SDL_PollEvent(&event) != 0);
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
    Clock::time_point lastActive = last;
    for (bool resting = false; window_;) {
        const auto event = awaitFrame(due, resting, engine);
        if (event && !handleEventsFrom(*event, *window_, engine)) break;

        const Clock::time_point start = Clock::now();
        const std::uint64_t drawnBefore = director().framesDrawn();
        engine.frame(std::min<Seconds>(start - std::exchange(last, start), longestFrame).count());
        showWaitingMessages();

        if (event || director().framesDrawn() != drawnBefore) lastActive = start;
        const bool wasResting =
            std::exchange(resting, engine.isInBackground() || start - lastActive > timeToRest);
        // Decoding and drawing use tens of megabytes for a moment, which the allocator would keep for hours.
        if (resting && !wasResting) malloc_trim(0);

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

// The scenes are drawn first, so that the notice covers them.
void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    log("%s: %s", title.c_str(), text.c_str());
    waitingMessages_.emplace_back(title, text);
}

void DesktopHost::showWaitingMessages() {
    // Not the desktop's own alert, which would hold the frames, and with them the retries of a save
    // and the end that a signal asks for.
    for (const auto& [title, text] : std::exchange(waitingMessages_, {}))
        director().showNotice(makeNotice(title, text));
}

bool showAlert(const std::filesystem::path& assets, const std::string& title, const std::string& text,
               const NoticeLook& look) {
    try {
        DesktopHost host(alertFrame);
        Engine engine(host, {assets, {}});
        if (!engine.launch(std::make_unique<AlertApplication>(title, text, look))) return false;
        host.run(engine);
        return true;
    } catch (const std::exception&) {
        // Such as no display: whatever it is, the reason for the alert has been told already.
        return false;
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
