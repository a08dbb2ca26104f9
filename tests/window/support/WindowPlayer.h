#pragma once

#include <optional>

#include "engine/java/Machine.h"
#include "game/support/Player.h"
#include "window/support/Desktop.h"

namespace testing_support {

/// The built program.
std::string gameProgram();

/// The game's Java side as it ships, inside this process.
engine::java::Machine shippedJavaSide(const GameFixture& game);

/// The share, from 0 to 1, of the first picture that the second does not show. Fine detail is overlooked,
/// such as the time of day and the order in which answers have been shuffled.
double unlikeness(const engine::Image& expected, const engine::Image& shown);

/// Plays the real program in a real window, with the moves of `Player`.
///
/// The game in this process goes ahead as a guide: it says where things are and what the screen should
/// show. Every touch waits until the window shows the same, and is then made there with the mouse.
/// A window that never does so throws, and leaves both pictures in the build's `screenshots` folder.
class WindowPlayer : public Player {
public:
    /// The window that the program opens on a private desktop.
    static constexpr engine::Size frameSize{540, 960};

    explicit WindowPlayer(Desktop& desktop);

    /// Starts the program on a copy of the guide's save, if there is one. The guide's own launch comes next.
    void startProgram();

    /// Ends the program with SIGTERM and gives its exit status. The guide is left with the program's save.
    int stopProgram();

    /// What starts the program on its data folder.
    std::vector<std::string> command() const;
    std::filesystem::path programSave() const { return programData_.path() / "settings.db"; }
    Process& program() { return program_.value(); }
    Desktop::WindowId window() const { return window_; }

    /// Waits until the window has come to rest on what the guide shows.
    void awaitSamePicture();
    /// Or on what it showed before.
    void awaitPicture(const engine::Image& expected);

    void awaitChoices() override;
    void touch(engine::TouchPhase phase, engine::Point at, int finger = 0) override;
    void type(const std::string& text) override;

private:
    /// Where the game lies in the window, between the bars of the letterbox.
    engine::Rect pictureArea();
    void awaitFrames(int count);

    Desktop& desktop_;
    engine::java::Machine javaSide_;
    TempFolder programData_;
    std::optional<Process> program_;
    Desktop::WindowId window_ = 0;
    bool dragging_ = false;
};

}  // namespace testing_support
