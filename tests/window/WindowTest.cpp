#include <gmock/gmock.h>

#include "engine/ui/EditBox.h"
#include "engine/ui/Notice.h"
#include "window/support/WindowPlayer.h"

namespace testing_support {
namespace {

using testing::HasSubstr;
using testing::Not;

namespace saved = tessaroune::saved;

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

TEST_F(RealWindow, SaysInAnAlertAsWellWhyItWillNotStart) {
    startOnFriendsTab();
    const TempFolder other;
    std::filesystem::create_directory(other.path() / "settings.db");

    struct Case {
        std::vector<std::string> command;
        std::string says;
    };
    const std::vector<Case> cases{
        {player.command(), "another copy of the game "},
        {{gameProgram(), "--data-dir", other.path(), "--frame", "540x960"}, "cannot read "},
    };
    for (const auto& [command, says] : cases) {
        SCOPED_TRACE(says);
        Process refused(command, desktop.environment());
        const Desktop::WindowId alert = desktop.windowNamed("Tessaroune has stopped");
        EXPECT_FALSE(refused.hasEnded()) << "it waits for the alert to be closed";
        desktop.xdotool({"key", "--window", std::to_string(alert), "Return"});
        EXPECT_EQ(refused.exitStatus(), EXIT_FAILURE);
        EXPECT_THAT(refused.errors(), testing::MatchesRegex("tessaroune: " + says + "[^\n]*\n"));
        waitFor("the alert to go", [&] { return desktop.sizeOf(alert).isEmpty(); });
    }

    player.openChat(0);
    player.awaitSamePicture();
}

TEST_F(RealWindow, TellsOfADamagedSaveInTheDesktopsOwnAlert) {
    player.dataFolder.write("settings.db", "This is not a save, but somebody's diary.");
    player.startProgram();
    const Desktop::WindowId alert = desktop.windowNamed("The save could not be read");
    desktop.xdotool({"key", "--window", std::to_string(alert), "Return"});

    player.relaunch();
    ASSERT_EQ(player.host.messages.size(), 1U);
    player.playOpening(Language::english, Route::M());
    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
    EXPECT_THAT(player.program().errors(), Not(HasSubstr("cannot show an alert")));
}

TEST(RealWindowWithoutCoreFonts, TellsOfADamagedSaveInTheGamesWindow) {
    Desktop desktop(nullptr, Desktop::CoreFonts::builtIn);
    WindowPlayer player(desktop);
    player.dataFolder.write("settings.db", "This is not a save, but somebody's diary.");
    player.startProgram();

    player.relaunch();
    ASSERT_EQ(player.host.messages.size(), 1U);
    const auto& [title, text] = player.host.messages.front();
    engine::director().showNotice(engine::makeNotice(title, text));
    player.awaitSamePicture();
    player.tapText(engine::noticeButtonCaption);
    EXPECT_FALSE(engine::director().showsNotice());
    player.playOpening(Language::english, Route::M());
    EXPECT_EQ(player.stopProgram(), 0) << player.program().errors();
    EXPECT_THAT(player.program().errors(), HasSubstr("cannot show an alert, so the window shows it"));
}

}  // namespace
}  // namespace testing_support
