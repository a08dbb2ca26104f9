#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace testing_support {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Runs the real engine without a window, on a controlled clock. It finds what is visible by text or by
/// picture, and touches it through the real dispatch. A missing picture fails the test.
///
/// Frames are stepped but not drawn, unless `drawsFrames` is set or a picture of the screen is wanted.
class Driver {
public:
    Driver();
    virtual ~Driver();

    TestHost host;
    TempFolder dataFolder;
    /// The build's assets, unless changed before the engine starts.
    std::filesystem::path assets;
    bool drawsFrames = false;
    bool allowsMissingPictures = false;
    /// Called after the launch and after every frame, when the store has been committed.
    std::function<void()> afterStep;

    // Life cycle

    /// Starts an engine on the data folder, with no view and no application. A running one quits first.
    void startEngine();

    /// Starts an engine that shows an empty scene at one pixel per design unit, and returns the scene.
    engine::Scene& startStage();

    /// Launches an application on the engine that `startEngine` started, and runs one frame.
    void launch(std::unique_ptr<engine::Application> application);

    /// Enters the background and stops the engine, as closing the window does. The save stays.
    void quit();
    engine::Engine& engine() { return *engine_; }

    // Time

    void frame(Seconds dt = Seconds(1.0 / 60));

    /// Lives through a span: frame by frame at first, and in longer strides when it is long.
    void wait(Seconds span);

    /// Runs frames, while the controlled clock stands still, until work on another thread has made
    /// `done` true. False after ten real seconds.
    bool waitUntil(const std::function<bool()>& done);

    // Looking. Only what is shown and at least partly on screen counts, covered or not.

    /// In drawing order.
    std::vector<std::shared_ptr<engine::Node>> visibleNodes() const;
    std::vector<std::string> visibleTexts() const;

    /// The topmost label with exactly this text, or the topmost sprite or button whose picture's name
    /// ends so; null when there is none.
    std::shared_ptr<engine::Node> findText(const std::string& text) const;
    std::shared_ptr<engine::Node> findPicture(const std::string& name) const;
    bool sees(const std::string& text) const { return findText(text) != nullptr; }
    bool seesPicture(const std::string& name) const { return findPicture(name) != nullptr; }

    engine::Image screenshot();

    /// What the screen shows at a pixel, counted from its bottom-left corner.
    engine::Color colorAt(float x, float y);

    /// Saves `<name>.png` in the build's `screenshots` folder.
    void saveScreenshot(const std::string& name);

    /// The log's lines so far, over every launch.
    std::vector<std::string> logLines() const;
    bool hasLogged(const std::string& part) const;

    // Touching. Each runs a frame afterwards; a tap on something that is not there fails the test.

    virtual void touch(engine::TouchPhase phase, engine::Point at, int finger = 0);
    void tap(engine::Point at);
    void tap(const engine::Node& node);
    void tapText(const std::string& text);
    void tapPicture(const std::string& name);

    /// Drags, and rests before lifting so that nothing coasts.
    void drag(engine::Point from, engine::Point to);
    /// Drags, and lifts while still moving.
    void flick(engine::Point from, engine::Point to);

    virtual void type(const std::string& text);
    void pressBack();

private:
    void slide(engine::Point from, engine::Point to);

    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::unique_ptr<engine::Engine> engine_;
};

/// What a label or a character-map label shows, or what a sprite or button does; else empty.
std::string textOf(const engine::Node& node);
std::string pictureOf(const engine::Node& node);

}  // namespace testing_support
