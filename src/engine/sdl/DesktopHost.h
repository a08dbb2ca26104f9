#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Host.h"
#include "engine/ui/Notice.h"

namespace engine {

class Engine;
namespace sdl {
class Window;
}

/// A Linux desktop: one window, in which the mouse is the finger and Escape the back key.
class DesktopHost : public Host {
public:
    /// Without a frame size the window is the largest 9:16 one that suits the display. Throws
    /// `std::runtime_error` when there is no display.
    explicit DesktopHost(std::optional<Size> frameSize);
    ~DesktopHost() override;

    /// Known before the window opens.
    Size frameSize() const { return frameSize_; }

    /// Runs frames until the window is closed or the process is asked to end, and then enters the
    /// background. A minimised window is in the background, and only waits.
    void run(Engine& engine);

    std::int64_t now() const override;
    std::uint32_t randomSeed() const override;
    const Device& device() const override { return device_; }
    Display& openDisplay(const std::string& title, const SurfaceFormat& format) override;
    /// In the window, once the frame has been drawn.
    void showMessage(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override;
    void setTextInputArea(std::optional<Rect> area) override;
    void wake() override;

private:
    void showWaitingMessages();

    Device device_;
    Size frameSize_;
    std::unique_ptr<sdl::Window> window_;
    std::vector<std::pair<std::string, std::string>> waitingMessages_;
};

/// A notice in a window of its own, for when the game cannot start. It returns once the player has
/// closed it or the process is asked to end, and false when it cannot be shown.
bool showAlert(const std::filesystem::path& assets, const std::string& title, const std::string& text,
               const NoticeLook& look);

}  // namespace engine
