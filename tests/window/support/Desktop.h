#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Image.h"
#include "window/support/Process.h"

namespace testing_support {

/// An X display, on which other programs' windows are watched and worked from outside.
class Desktop {
public:
    using WindowId = unsigned long;

    /// Of a private Xvfb: the core fonts of a usual desktop, or only the server's own two.
    enum class CoreFonts { installed, builtIn };

    /// The display of that name, or else a private Xvfb, which has no window manager.
    explicit Desktop(const char* name = nullptr, CoreFonts fonts = CoreFonts::installed);
    ~Desktop();

    /// Puts a program on this display.
    Environment environment() const { return environmentFor(name_); }

    /// Puts a program on the X display of that name, or on none.
    static Environment environmentFor(const std::optional<std::string>& name);

    /// Waits until the program has a window on the screen. Throws when the program ends instead.
    WindowId windowOf(Process& program);

    /// Waits until a window of that title is on the screen, such as an alert, which belongs to no program.
    WindowId windowNamed(const std::string& title);

    engine::Size sizeOf(WindowId window);

    /// What a part of the window shows; no pixels when that part is not on the screen.
    engine::Image pixels(WindowId window, engine::Rect part);

    /// How often the window has been drawn on since the first call for it.
    int redraws(WindowId window);

    /// Returns when the window's program has read its events once more. For a second after any input or
    /// drawing the game does so once a frame, so this measures its time however busy the machine is.
    void ping(WindowId window);

    /// Takes the keyboard from every window, as another program does when the player turns to it.
    void takeKeyboard();

    /// Real input. Throws when xdotool fails.
    void xdotool(std::vector<std::string> arguments) const;

private:
    struct Connection;

    std::optional<Process> server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace testing_support
