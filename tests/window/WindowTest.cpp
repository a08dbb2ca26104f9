#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/storage/Database.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Notice.h"
#include "window/support/WindowPlayer.h"

namespace testing_support {
namespace {

using testing::HasSubstr;
using testing::Not;

namespace saved = tessaroune::saved;

constexpr auto stoppedTitle = "Tessaroune has stopped";

/// Holds the locks of an SQLite file, as another program does that reads or copies it.
class LockedSave {
public:
    explicit LockedSave(const std::filesystem::path& file)
        : descriptor_(open(file.c_str(), O_RDWR | O_CLOEXEC)) {
        // SQLite locks these bytes, which lie past the end of any save.
        constexpr off_t lockBytes = 0x40000000;
        constexpr off_t lockByteCount = 512;
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = lockBytes;
        lock.l_len = lockByteCount;
        if (descriptor_ < 0 || fcntl(descriptor_, F_SETLK, &lock) != 0)
            throw std::runtime_error("cannot lock " + file.string());
    }
    LockedSave(const LockedSave&) = delete;
    LockedSave& operator=(const LockedSave&) = delete;
    ~LockedSave() { close(descriptor_); }

private:
    int descriptor_;
};

/// The program, on a data folder of its own.
std::vector<std::string> alongside(const std::string& dataFolder) {
    return {gameProgram(), "--data-dir", dataFolder, "--frame", "540x960"};
}

/// Clicks the button of the notice in the window, which lies across its middle: the lowest light pixels
/// there, above the veil, are the button's.
void closeNotice(Desktop& desktop, Desktop::WindowId window) {
    constexpr int dark = 60;
    constexpr int light = 200;
    constexpr int intoTheButton = 10;
    const engine::Size size = desktop.sizeOf(window);
    const int middle = static_cast<int>(size.width / 2);
    int button = -1;
    // Until it is drawn, the window shows what lies beneath.
    waitFor("the notice's button", [&] {
        const engine::Image column = desktop.pixels(window, {size.width / 2, 0, 1, size.height});
        if (column.pixels.empty() || column.at(0, column.height - 1).r > dark) return false;
        for (button = column.height - 1; button >= 0 && column.at(0, button).r < light; --button) {
        }
        return button >= 0;
    });
    desktop.xdotool({"mousemove", "--window", std::to_string(window), std::to_string(middle),
                     std::to_string(button - intoTheButton), "click", "1"});
}

struct Refusal {
    std::vector<std::string> command;
    std::string says;
    std::optional<int> signal;  ///< Else the player closes the notice.
};

/// Each command is refused in a window that stays until the player closes it or the process ends.
void expectRefusals(Desktop& desktop, const std::vector<Refusal>& refusals) {
    for (const auto& [command, says, signal] : refusals) {
        SCOPED_TRACE(says + (signal ? std::string(" ended by ") + sigabbrev_np(*signal) : ""));
        Process refused(command, desktop.environment());
        const Desktop::WindowId window = desktop.windowNamed(stoppedTitle);
        EXPECT_FALSE(refused.hasEnded()) << "it waits for the notice to be closed";
        if (signal) {
            kill(refused.id(), *signal);
        } else {
            closeNotice(desktop, window);
        }
        // SIGTERM and SIGINT ask the window to close, as the player does; SIGHUP ends the program at once.
        EXPECT_EQ(refused.exitStatus(), signal == SIGHUP ? 128 + SIGHUP : EXIT_FAILURE);
        EXPECT_THAT(refused.errors(), testing::MatchesRegex("tessaroune: " + says + "[^\n]*\n"));
        waitFor("the notice to go", [&] { return desktop.sizeOf(window).isEmpty(); });
    }
}

class RealWindow : public testing::Test {
protected:
    /// Entering the background schedules the reminders, which says so in the log.
    int timesInBackground() {
        const std::string log = player.program().errors();
        int times = 0;
        for (std::size_t at = 0; (at = log.find("contectnum:", at)) != std::string::npos; ++at) ++times;
        return times;
    }

    void startOnFriendsTab() {
        player.prepareSave({.contacts = 10});
        player.startProgram();
        player.relaunch();
        player.awaitSamePicture();
    }

    std::string window() const { return std::to_string(player.window()); }

    Desktop desktop;
    WindowPlayer player{desktop};
};

TEST_F(RealWindow, IsPlayedFromTheFirstLaunchToTheFirstAnswerAndEndsOnSigterm) {
    player.startProgram();
    player.startNewGame(Language::english, Route::F(), "Robin");
    player.openChat(0);
    // The program shuffles the answers in its own way, so this is any of the three.
    player.answer(Reply::warm);
    player.wait(2s);
    player.awaitSamePicture();
    EXPECT_EQ(timesInBackground(), 0);

    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
    EXPECT_EQ(timesInBackground(), 1);
    EXPECT_THAT(player.program().errors(), Not(HasSubstr("without Java")));
    EXPECT_THAT(player.program().errors(), Not(HasSubstr(engine::missingPictureLog)));

    player.startGame();
    EXPECT_EQ(saved::myname().load(), "Robin");
    EXPECT_EQ(Player::messageIndex(0), 1);
}

TEST_F(RealWindow, ANameBeingTypedIsEndedWhenTheWindowLosesTheKeyboard) {
    // An input method drops its composition then, so the box ends the editing and keeps what it showed.
    player.startProgram();
    player.relaunch();
    player.tapPicture("opening/btn_language4_off.png");
    player.scrollToAndTap(
        [](const engine::Node& node) { return dynamic_cast<const engine::EditBox*>(&node); });
    player.type("Rob");
    desktop.takeKeyboard();
    engine::director().setTextFocus(nullptr);
    desktop.xdotool({"windowfocus", "--sync", window(), "type", "in"});
    player.tapPicture("opening/start_icon_F_off.png");
    player.tapPicture(Player::text("opening/btn_top_on.png"));
    player.settle();
    player.awaitSamePicture();

    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
    player.startGame();
    EXPECT_EQ(saved::myname().load(), "Rob");
}

TEST_F(RealWindow, TakesClicksInALetterboxAndComesBackFromBeingMinimised) {
    startOnFriendsTab();
    desktop.xdotool({"windowsize", "--sync", window(), "900", "640"});
    player.openChat(0);
    player.awaitSamePicture();

    // To its program, being unmapped is being minimised.
    desktop.xdotool({"windowunmap", "--sync", window()});
    waitFor("the background", [&] { return timesInBackground() == 1; });
    desktop.xdotool({"windowmap", "--sync", window()});
    player.closeChat();
    player.awaitSamePicture();
    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
}

TEST_F(RealWindow, KeepsTryingToSaveAndEndsOnSigtermWhileItSaysThatItCannot) {
    startOnFriendsTab();
    player.openChat(0);
    // Until then the program may still be saving the chat's opening, which would fail first.
    player.awaitSamePicture();
    const std::filesystem::path save = player.programSave();
    const engine::Entries before = engine::Database(save, engine::Database::Opening::existing).readAll();
    {
        const LockedSave locked(save);
        player.answer(Reply::warm);
        waitFor("the program to say that it cannot save", [&] {
            return player.program().errors().find("Your progress could not be saved") != std::string::npos;
        });
    }
    waitFor("the answer on the disk",
            [&] { return engine::Database(save, engine::Database::Opening::existing).readAll() != before; });

    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
    player.startGame();
    EXPECT_EQ(Player::messageIndex(0), 1);
}

TEST_F(RealWindow, SaysInAWindowOfItsOwnWhyItWillNotStartAndTakesItAlong) {
    startOnFriendsTab();
    const TempFolder other;
    std::filesystem::create_directory(other.path() / "settings.db");
    const std::string dangling = other.path() / "drive";
    std::filesystem::create_directory_symlink(other.path() / "unmounted", dangling);

    expectRefusals(desktop,
                   {
                       {player.command(), "another copy of the game ", {}},
                       {alongside(other.path()), "cannot read ", SIGTERM},
                       {alongside(dangling), "cannot use the data folder [^:]*: it links to ", SIGINT},
                       {player.command(), "another copy of the game ", SIGHUP},
                   });
    player.openChat(0);
    player.awaitSamePicture();
}

TEST(RealWindowWithoutCoreFonts, SaysInAWindowOfItsOwnWhyItWillNotStart) {
    Desktop desktop(nullptr, Desktop::CoreFonts::builtIn);
    const TempFolder other;
    std::filesystem::create_directory(other.path() / "settings.db");
    expectRefusals(desktop, {{alongside(other.path()), "cannot read ", {}}});
}

TEST(RealWindowWithoutCoreFonts, TellsOfADamagedSaveInTheGamesWindow) {
    Desktop desktop(nullptr, Desktop::CoreFonts::builtIn);
    WindowPlayer player(desktop);
    player.dataFolder.write("settings.db", "This is not a save, but somebody's diary.");
    player.startProgram();

    player.relaunch();
    ASSERT_EQ(player.host.messages.size(), 1U);
    const engine::Image opening = player.screenshot();
    const auto& [title, text] = player.host.messages.front();
    engine::director().showNotice(engine::makeNotice(title, text));
    player.awaitSamePicture();
    player.tapText(engine::noticeButtonCaption);
    // What the guide shows now says nothing of the program's notice.
    player.awaitPicture(opening);
    player.playOpening(Language::english, Route::M());
    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
}

}  // namespace
}  // namespace testing_support
