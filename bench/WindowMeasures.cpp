#include <ctime>
#include <fstream>
#include <thread>

#include "Measures.h"
#include "Saves.h"
#include "engine/core/Strings.h"
#include "support/Paths.h"
#include "window/support/WindowPlayer.h"

namespace bench {
namespace {

using namespace testing_support;
using engine::format;
using Clock = std::chrono::steady_clock;

constexpr int launches = 21;
constexpr int waitingSpans = 5;
constexpr auto waitingSpan = 4s;

/// What a resident size moves by while the game allocates nothing more: the Java side's threads and its
/// collector touch a page now and then, and a freed page may lie amid used ones. Eight pages.
constexpr double pageNoiseKibibytes = 32;

/// A program, and the middle row of pixels of its first picture.
struct Subject {
    std::vector<std::string> command;
    engine::Image firstPicture;
};

engine::Image middleRow(Desktop& desktop, Desktop::WindowId window) {
    const engine::Size size = desktop.sizeOf(window);
    return desktop.pixels(window, {0, size.height / 2, size.width, 1});
}

Subject emptyWindow(engine::Size size) {
    return {{buildFolder() / "bench/empty_window", format("%.0f", size.width), format("%.0f", size.height)},
            engine::Image(static_cast<int>(size.width), 1, engine::white)};
}

void awaitFirstPicture(Desktop& desktop, Process& program, const Subject& subject) {
    const Desktop::WindowId window = desktop.windowOf(program);
    waitFor("the first picture",
            [&] { return middleRow(desktop, window).pixels == subject.firstPicture.pixels; });
}

void requireJava(const Process& program) {
    if (engine::contains(program.errors(), "without Java")) throw std::runtime_error(program.errors());
}

double launchMilliseconds(Desktop& desktop, const Subject& subject) {
    const Clock::time_point start = Clock::now();
    Process program(subject.command, desktop.environment());
    awaitFirstPicture(desktop, program, subject);
    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
    program.terminate();
    requireJava(program);
    return taken.count();
}

/// Of all its threads together.
double cpuSeconds(const Process& program) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(program.id(), &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read a program's CPU time");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// The median over several spans, in per cent of one core.
double cpuWhileWaiting(const Process& program) {
    std::vector<double> shares;
    for (int span = 0; span < waitingSpans; ++span) {
        const double before = cpuSeconds(program);
        std::this_thread::sleep_for(waitingSpan);
        shares.push_back(100 * (cpuSeconds(program) - before) / Seconds(waitingSpan).count());
    }
    return median(shares);
}

/// Once the program has been left alone for a moment.
double residentMebibytes(const Process& program) {
    std::this_thread::sleep_for(2s);
    // Unlike the figure in `status`, this one is counted page by page.
    std::ifstream pages(format("/proc/%d/smaps_rollup", program.id()));
    for (std::string word; pages >> word;) {
        if (double kibibytes = 0; word == "Rss:" && pages >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("cannot read a program's memory");
}

/// Ends the game, and takes a measure of an empty window in its place.
double ofEmptyWindow(Desktop& desktop, WindowPlayer& player, double (*measure)(const Process&)) {
    const Subject empty = emptyWindow(desktop.sizeOf(player.window()));
    player.stopProgram();
    requireJava(player.program());

    Process program(empty.command, desktop.environment());
    awaitFirstPicture(desktop, program, empty);
    return measure(program);
}

void openEveryChatAndAlbum(WindowPlayer& player) {
    for (int character = 0; character < tessaroune::contactCount; ++character) {
        player.openChat(character);
        player.closeChat();
        player.openAlbum(character);
        player.leaveGift();
    }
    player.awaitSamePicture();
}

}  // namespace

Rows measureLaunch(Desktop& desktop) {
    WindowPlayer player(desktop);
    prepareLateGame(player);
    player.startProgram();
    player.launchGame();
    player.awaitSamePicture();
    const Subject game{player.command(), middleRow(desktop, player.window())};
    const Subject empty = emptyWindow(desktop.sizeOf(player.window()));
    player.stopProgram();

    // In turns, so that whatever else the machine does falls on both alike.
    std::vector<double> ofGame;
    std::vector<double> ofEmpty;
    for (int launch = 0; launch < launches; ++launch) {
        ofEmpty.push_back(launchMilliseconds(desktop, empty));
        ofGame.push_back(launchMilliseconds(desktop, game));
    }
    const double ratio = median(ofGame) / median(ofEmpty);
    return {{"launch to the first picture",
             format("%.0f ms, empty %.0f ms: %.2f times", median(ofGame), median(ofEmpty), ratio),
             "at most 1.5 times", ratio <= 1.5}};
}

Rows measureWaiting(Desktop& desktop) {
    WindowPlayer player(desktop);
    prepareLateGame(player);
    player.startProgram();
    player.relaunch();
    player.openChat(talkativeContact);
    player.awaitSamePicture();

    const int redrawsBefore = desktop.redraws(player.window());
    const double game = cpuWhileWaiting(player.program());
    const int redraws = desktop.redraws(player.window()) - redrawsBefore;
    const double empty = ofEmptyWindow(desktop, player, cpuWhileWaiting);
    return {
        {"CPU while waiting", format("%.2f%%, empty %.2f%%: %.2f points more", game, empty, game - empty),
         "at most 1 point more", game - empty <= 1},
        {"  redraws meanwhile", format("%d in %.0f s", redraws, Seconds(waitingSpans * waitingSpan).count()),
         "none", redraws == 0},
    };
}

Rows measureMemory(Desktop& desktop) {
    WindowPlayer player(desktop);
    prepareFinishedGame(player);
    player.startProgram();
    player.relaunch();
    const auto afterARound = [&] {
        openEveryChatAndAlbum(player);
        return residentMebibytes(player.program());
    };
    const double first = afterARound();
    const double second = afterARound();
    // The third tells a leak from a heap that is still settling.
    const double third = afterARound();
    const double empty = ofEmptyWindow(desktop, player, residentMebibytes);
    return {
        {"memory after every chat and album",
         format("%.1f MiB, empty %.1f MiB: %.2f times", first, empty, first / empty), "at most 2 times",
         first <= 2 * empty},
        {"  after doing it again",
         format("%+.0f KiB (a third time: %+.0f more)", 1024 * (second - first), 1024 * (third - second)),
         format("no higher, within %.0f KiB", pageNoiseKibibytes),
         1024 * (second - first) <= pageNoiseKibibytes},
    };
}

}  // namespace bench
