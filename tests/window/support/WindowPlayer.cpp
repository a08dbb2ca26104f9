/*
 * Plays each move twice: with the mouse or keyboard in the program's window, and in the guide game
 * in this process. The save is copied to the program at the start and back to the guide at the
 * stop. Before a touch begins or text is typed, awaitPicture() waits until the window is at rest
 * and resembles the guide's screenshot, using redraw counts, pings and pixels from Desktop. The
 * input then goes to the window first and to the guide second.
 */
#include "window/support/WindowPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/core/Strings.h"
#include "shell/bridge/JavaOptions.h"
#include "support/Paths.h"

namespace testing_support {
namespace {

using engine::Image;
using engine::TouchPhase;

/// Pictures are compared by the mean colours of a grid of cells.
constexpr int gridColumns = 9;
// At 540 by 960 a cell is 60 pixels square.
constexpr int gridRows = 16;
constexpr double colourTolerance = 20;
// Of the 144 cells two may differ, as 2/144 is about 0.014, but not three, at about 0.021.
constexpr double unlikenessTolerated = 0.02;

/// After so many frames without a redraw no transition is under way, which would swallow a click.
constexpr int framesOfRest = 4;
/// A drag that has rested this long does not coast.
constexpr int framesBeforeLifting = 30;

/// Longer than the program's answer panel waits before its choices take touches.
constexpr auto choicesAwaited = 1s;

std::array<double, 3> meanColour(const Image& image, int column, int row) {
    std::array<double, 3> sum{};
    int count = 0;
    // Multiplying before dividing makes the cells adjoin and cover the whole picture: at a width
    // of 100 the columns start at 0, 11, 22 and so on, and the last ends at 100. A picture needs
    // at least 9 by 16 pixels, or some cell has none to average.
    for (int y = image.height * row / gridRows; y < image.height * (row + 1) / gridRows; ++y) {
        for (int x = image.width * column / gridColumns; x < image.width * (column + 1) / gridColumns; ++x) {
            const engine::Color pixel = image.at(x, y);
            sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b};
            ++count;
        }
    }
    for (double& channel : sum) channel /= count;
    return sum;
}

void copySave(const TempFolder& from, const TempFolder& to) {
    std::filesystem::copy(
        from.path(), to.path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

std::string gameProgram() {
    return buildFolder() / "tessaroune";
}

engine::java::Machine shippedJavaSide(const GameFixture& game) {
    return engine::java::Machine(tessaroune::javaOptions(game.assets, "0", game.config, game.host.frameSize));
}

double unlikeness(const Image& expected, const Image& shown) {
    // An empty picture, as of a window not on the screen, counts as wholly unlike, so the wait
    // goes on.
    if (shown.pixels.empty()) return 1;
    const auto alike = [](double one, double other) { return std::abs(one - other) <= colourTolerance; };
    double unlike = 0;
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            // One channel out of tolerance makes the cell unlike. Each picture is divided by its
            // own size, so the two may differ in scale.
            if (!std::ranges::equal(meanColour(expected, column, row), meanColour(shown, column, row), alike))
                ++unlike;
        }
    }
    return unlike / (gridRows * gridColumns);
}

WindowPlayer::WindowPlayer(Desktop& desktop) : desktop_(desktop), javaSide_(shippedJavaSide(*this)) {
    host.frameSize = frameSize;
    host.clock = static_cast<double>(std::time(nullptr));
}

std::vector<std::string> WindowPlayer::command() const {
    return {gameProgram(), "--data-dir", programData_.path(), "--frame",
            engine::format("%.0fx%.0f", frameSize.width, frameSize.height)};
}

void WindowPlayer::startProgram() {
    quit();
    copySave(dataFolder, programData_);
    // Destroys the previous Process first, which kills its program if that still runs.
    program_.emplace(command(), desktop_.environment());
    window_ = desktop_.windowOf(program());
}

int WindowPlayer::stopProgram() {
    // Waits for the end, so the save is copied back only when the program can no longer write to
    // it.
    const int status = program().terminate();
    quit();
    copySave(programData_, dataFolder);
    return status;
}

engine::Rect WindowPlayer::pictureArea() {
    const engine::Size whole = desktop_.sizeOf(window_);
    // The smaller ratio makes the whole frame fit. A window of 1920 by 1080 gives a scale of 1.125
    // and a picture 607.5 wide, with a bar of 656.25 on either side.
    const float scale = std::min(whole.width / frameSize.width, whole.height / frameSize.height);
    const engine::Size size{frameSize.width * scale, frameSize.height * scale};
    return {(whole.width - size.width) / 2, (whole.height - size.height) / 2, size.width, size.height};
}

void WindowPlayer::awaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) desktop_.ping(window_);
}

void WindowPlayer::awaitSamePicture() {
    awaitPicture(screenshot());
}

void WindowPlayer::awaitPicture(const Image& expected) {
    Image shown;
    try {
        waitFor("the window to show what the guide does", [&] {
            // An unchanged count over several frames means that the window is at rest; otherwise
            // the next round starts over.
            const int redraws = desktop_.redraws(window_);
            awaitFrames(framesOfRest);
            if (desktop_.redraws(window_) != redraws) return false;
            shown = desktop_.pixels(window_, pictureArea());
            // The count is read again because a redraw while the pixels were fetched could have
            // mixed two pictures.
            return unlikeness(expected, shown) <= unlikenessTolerated && desktop_.redraws(window_) == redraws;
        });
    } catch (const std::runtime_error& error) {
        // The second picture is the last one taken at rest, and is empty if there was none.
        create_directories(buildFolder() / "screenshots");
        savePng(expected, buildFolder() / "screenshots/window-expected.png");
        savePng(shown, buildFolder() / "screenshots/window-shown.png");
        throw std::runtime_error(error.what() + ("; the program wrote:\n" + program().errors()));
    }
}

void WindowPlayer::awaitChoices() {
    Player::awaitChoices();
    awaitSamePicture();
    std::this_thread::sleep_for(choicesAwaited);
}

void WindowPlayer::touch(TouchPhase phase, engine::Point at, int finger) {
    if (phase == TouchPhase::began) awaitSamePicture();
    // Here dragging_ still tells of the previous phase, so this must come before it is set anew. A
    // plain click is lifted without the wait.
    if (phase == TouchPhase::ended && dragging_) awaitFrames(framesBeforeLifting);
    dragging_ = phase == TouchPhase::moved;

    const engine::Rect area = pictureArea();
    // Turns the guide's units into window pixels. The guide's y grows upwards and the window's
    // downwards: with a scale of 2 and a picture 960 high at the top left, the point (100, 100)
    // becomes (200, 760).
    const float scale = area.width / engine::director().visibleSize().width;
    std::vector<std::string> input{"mousemove", "--window", std::to_string(window_),
                                   std::to_string(std::lround(area.x + at.x * scale)),
                                   std::to_string(std::lround(area.maxY() - at.y * scale))};
    if (!dragging_) input.insert(input.end(), {phase == TouchPhase::began ? "mousedown" : "mouseup", "1"});
    desktop_.xdotool(std::move(input));
    // Comes last, so that the guide does not run ahead when xdotool fails and throws.
    Player::touch(phase, at, finger);
}

void WindowPlayer::type(const std::string& text) {
    awaitSamePicture();
    desktop_.xdotool({"windowfocus", "--sync", std::to_string(window_), "type", text});
    Player::type(text);
}

}  // namespace testing_support
