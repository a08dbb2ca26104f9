/*
 * Runs the engine by hand for tests: it starts and quits it, feeds it touches, text and keys, and
 * looks up what is on screen. Time moves through frame, which advances the host's clock, steps the
 * engine, draws if needed and calls the afterStep hook; wait, waitUntil and the input methods are
 * built on it. An engine has to be started before frames or input. Screenshots go straight to a
 * draw, so they take no game time. Log lines are collected under a mutex.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <ranges>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "support/Paths.h"

namespace testing_support {
namespace {

using engine::director;
using engine::Node;
using engine::Point;
using engine::TouchPhase;

engine::Rect partOnScreen(const Node& node) {
    const engine::Size screen = director().visibleSize();
    return node.unclippedBounds().intersection({0, 0, screen.width, screen.height});
}

void collectVisible(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& found) {
    // A hidden node hides its children as well. One that is off screen does not, since its
    // children may lie outside its bounds.
    if (!node->isVisible()) return;
    if (!partOnScreen(*node).isEmpty()) found.push_back(node);
    for (const auto& child : node->children()) collectVisible(child, found);
}

/// Measuring a node costs more than looking at its text or picture, so that comes first.
std::shared_ptr<Node> findTopmost(const std::shared_ptr<Node>& node,
                                  const std::function<bool(const Node&)>& matches) {
    // Null is accepted because there may be no notices or no scene to search.
    if (!node || !node->isVisible()) return nullptr;
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs backwards and tries the node itself last.
    for (const auto& child : std::views::reverse(node->children())) {
        if (auto found = findTopmost(child, matches)) return found;
    }
    return matches(*node) && !partOnScreen(*node).isEmpty() ? node : nullptr;
}

/// The notices over the scene first.
std::shared_ptr<Node> findOnScreen(const std::function<bool(const Node&)>& matches) {
    if (auto found = findTopmost(director().notices(), matches)) return found;
    return findTopmost(director().runningScene(), matches);
}

}  // namespace

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->text();
    if (const auto* label = dynamic_cast<const engine::CharMapLabel*>(&node)) return label->text();
    return "";
}

std::string pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return sprite->picture()->name();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return button->picture()->name();
    return "";
}

Driver::Driver() : assets(buildFolder() / "assets") {
    engine::setLogSink([this](const std::string& line) {
        // Reports the failure at the moment a picture is missed, so a test need not look through
        // the log for it.
        if (line.starts_with(engine::missingPictureLog) && !allowsMissingPictures) ADD_FAILURE() << line;
        const std::scoped_lock lock(logMutex_);
        log_.push_back(line);
    });
}

Driver::~Driver() {
    // The engine goes first, while its last log lines still have somewhere to go. The sink holds a
    // pointer to this object and so must be cleared before the object is gone.
    engine_.reset();
    engine::setLogSink({});
}

void Driver::startEngine() {
    // Destroys the old engine before the new one is built; the assignment alone would have both
    // alive for a moment. The data folder stays the same, so a second start finds what the first
    // one saved.
    quit();
    engine_ = std::make_unique<engine::Engine>(host, engine::Folders{assets, dataFolder.path()});
}

engine::Scene& Driver::startStage() {
    startEngine();
    director().openView("Stage");
    director().runScene(std::make_shared<engine::Scene>());
    // Lets the director take up the scene before it is read back below.
    frame();
    return *director().runningScene();
}

void Driver::launch(std::unique_ptr<engine::Application> application) {
    EXPECT_TRUE(engine_->launch(std::move(application)));
    // The hook runs here for the launch itself and once more at the end of the frame.
    if (afterStep) afterStep();
    frame();
}

void Driver::quit() {
    // Leaves through the background first, so the application is told before it is destroyed. The
    // destructor skips this step.
    if (engine_) engine_->enterBackground();
    engine_.reset();
}

void Driver::frame(Seconds dt) {
    // The clock moves by the same amount as the step and ahead of it, so code that reads the time
    // agrees with code that is given dt.
    host.clock += dt.count();
    engine_->step(static_cast<float>(dt.count()));
    // Most frames can go without drawing, but a pending capture is completed by a draw.
    if (drawsFrames || director().isCapturePending()) director().draw();
    if (afterStep) afterStep();
}

void Driver::wait(Seconds span) {
    constexpr Seconds oneFrame(1.0 / 60);
    constexpr int stridesAtMost = 120;
    // The first second runs at 60 frames a second, and the rest in strides of at least 0.25 s, at
    // most 120 of them. Two seconds take about 60 + 4 frames, and a minute 60 + 118 with strides
    // of 0.5 s.
    const Seconds stride = std::max<Seconds>(0.25s, span / stridesAtMost);
    // The margin of a microsecond keeps a rounding remainder from causing one more tiny frame.
    for (Seconds passed{}; span - passed > 1us;) {
        const Seconds dt = std::min(passed < 1s ? oneFrame : stride, span - passed);
        frame(dt);
        passed += dt;
    }
}

bool Driver::waitUntil(const std::function<bool()>& done) {
    // Real time, unlike the host's clock, because this waits for work that goes on outside the
    // frames.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        // A frame of no length lets the engine handle results that have come in without moving
        // game time on.
        frame(0s);
    }
    return true;
}

std::vector<std::shared_ptr<Node>> Driver::visibleNodes() const {
    std::vector<std::shared_ptr<Node>> found;
    // The scene comes before the notices, which lie over it, so the list runs from back to front.
    if (const auto scene = director().runningScene()) collectVisible(scene, found);
    if (const auto& notices = director().notices()) collectVisible(notices, found);
    return found;
}

std::vector<std::string> Driver::visibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& node : visibleNodes()) {
        // Looks at the node's own opacity; a faded parent does not remove a text from the list.
        if (std::string text = textOf(*node); !text.empty() && node->opacity() > 0)
            texts.push_back(std::move(text));
    }
    return texts;
}

std::shared_ptr<Node> Driver::findText(const std::string& text) const {
    return findOnScreen([&](const Node& node) { return node.opacity() > 0 && textOf(node) == text; });
}

std::shared_ptr<Node> Driver::findPicture(const std::string& name) const {
    // Matching the end of the name lets a test leave out the folder.
    return findOnScreen([&](const Node& node) { return pictureOf(node).ends_with(name); });
}

engine::Image Driver::screenshot() {
    engine::Image image;
    director().captureScreen("screenshot.png", [&](bool succeeded, const std::string& file) {
        EXPECT_TRUE(succeeded);
        image = engine::decodeImage(engine::files().read(file)).value_or(engine::Image());
    });
    // Completes the capture, which fills the local image through the callback, so it has to happen
    // before the return. An image that cannot be decoded comes back empty.
    director().draw();
    return image;
}

engine::Color Driver::colorAt(float x, float y) {
    const engine::Image screen = screenshot();
    // Points count upwards from the bottom and image rows downwards from the top: with a height of
    // 600, y = 0 is row 599.
    return screen.at(static_cast<int>(x), screen.height - 1 - static_cast<int>(y));
}

void Driver::saveScreenshot(const std::string& name) {
    const auto file = buildFolder() / "screenshots" / (name + ".png");
    create_directories(file.parent_path());
    director().captureScreen(file, [](bool succeeded, const std::string&) { EXPECT_TRUE(succeeded); });
    director().draw();
}

std::vector<std::string> Driver::logLines() const {
    const std::scoped_lock lock(logMutex_);
    // Returns a copy made under the lock, so the caller can go through it while other threads add
    // lines.
    return log_;
}

bool Driver::hasLogged(const std::string& part) const {
    return std::ranges::any_of(logLines(),
                               [&](const std::string& line) { return engine::contains(line, part); });
}

void Driver::touch(TouchPhase phase, Point at, int finger) {
    director().touch(phase, {finger, at});
    // Each touch gets a frame of its own, so a tap takes two.
    frame();
}

void Driver::tap(Point at) {
    touch(TouchPhase::began, at);
    touch(TouchPhase::ended, at);
}

void Driver::tap(const Node& node) {
    // Aims at the part that can be seen: a node from -50 to 50 is tapped at 25, not at its centre
    // on the edge.
    const engine::Rect seen = partOnScreen(node);
    ASSERT_FALSE(seen.isEmpty()) << "the node to tap is off screen";
    tap(seen.center());
}

void Driver::tapText(const std::string& text) {
    auto node = findText(text);
    // A failed assertion leaves this method without a tap, but the test that called it goes on.
    ASSERT_TRUE(node) << "no text \"" << text << "\" among " << testing::PrintToString(visibleTexts());
    tap(partOnScreen(*std::exchange(node, nullptr)).center());
}

void Driver::tapPicture(const std::string& name) {
    auto node = findPicture(name);
    ASSERT_TRUE(node) << "no picture " << name << " on screen";
    tap(partOnScreen(*std::exchange(node, nullptr)).center());
}

void Driver::slide(Point from, Point to) {
    constexpr int steps = 8;
    touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        // The last of the eight steps lands exactly on the target, and the finger stays down for
        // the caller to lift.
        touch(TouchPhase::moved, from + (to - from) * (static_cast<float>(step) / steps));
    }
}

void Driver::drag(Point from, Point to) {
    slide(from, to);
    // Holds the finger still for a moment before it lifts, which is what sets a drag apart from a
    // flick.
    frame(50ms);
    touch(TouchPhase::ended, to);
}

void Driver::flick(Point from, Point to) {
    slide(from, to);
    touch(TouchPhase::ended, to);
}

void Driver::type(const std::string& text) {
    // The whole text arrives as a single insertion, not letter by letter.
    director().editText({engine::TextEvent::Kind::insert, text});
    frame();
}

void Driver::pressBack() {
    director().releaseKey(engine::Key::back);
    frame();
}

}  // namespace testing_support
