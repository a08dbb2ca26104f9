/*
 * Walks through the game's screens under each combination of language, route and frame in the list
 * at the end, and takes a picture at each stop. Three tests share the walk: the first launch and
 * first answer, the home scene with its cards and albums, and the chat up to its ends and the
 * review prompt. There are next to no expectations in them; a step fails when the picture or text
 * that it needs is not there. The stops build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/ui/Notice.h"
#include "game/support/Player.h"

namespace testing_support {
namespace {

struct Setting {
    // Names both the test and the folder of its pictures, so it may hold only letters, digits and
    // underscores.
    std::string name;
    Language language;
    Route route;
    engine::Size frame;

    friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }
};

/// Builds and draws every screen, which fails on any missing picture, and leaves a screenshot of each in the
/// build folder.
class EveryScreen : public testing::TestWithParam<Setting> {
protected:
    EveryScreen() {
        // Set before a test starts the game, so that the first screen is already laid out for this
        // frame.
        player.host.frameSize = GetParam().frame;
        player.java();
    }

    void shoot(const std::string& screen) { player.saveScreenshot(GetParam().name + '/' + screen); }

    void start(const std::vector<Progress>& progress) {
        player.startFromSave({GetParam().language, GetParam().route, 10, progress});
    }

    Player player;
};

TEST_P(EveryScreen, OfTheFirstMinutes) {
    // A file that is no database makes the launch leave a message with the host, which the notice
    // below then shows; without one, at(0) would throw.
    player.dataFolder.write("settings.db", "This is not a save, but somebody's diary.");
    player.launchGame();
    // As the desktop shows it.
    const auto& [title, text] = player.host.messages.at(0);
    engine::director().showNotice(engine::makeNotice(title, text));
    shoot("notice");
    player.tapText(engine::noticeButtonCaption);
    shoot("splash");
    player.wait(4s);
    shoot("languages");
    // The picture's number is one more than the enum's value, so 0 gives btn_language1_off.png.
    player.tapPicture("btn_language" + std::to_string(static_cast<int>(GetParam().language) + 1) +
                      "_off.png");
    player.tapPicture(Player::text("opening/btn_top_on.png"));
    shoot("form");

    player.startNewGame(GetParam().language, GetParam().route);
    shoot("friends-first");
    player.openTab(Tab::presents);
    shoot("albums-first");
    player.openChat(0);
    shoot("chat-first");
    player.openAnswers();
    shoot("answers-first");
    player.answer(Reply::warm);
    player.wait(500ms);
    shoot("chat-answered");
}

TEST_P(EveryScreen, OfTheHomeScene) {
    start({{.character = 0, .message = 19, .affection = 100}, {.character = 2, .message = 4}});
    shoot("friends");
    player.openOwnCard();
    shoot("own-card");
    player.tapPicture(Player::text("profile/btn_switch2_off.png"));
    shoot("switch-dialog");
    player.sayNo();
    player.closeCard();
    player.openCard(9);
    shoot("card");
    player.tapPicture(Player::text("profile/btn_profile_off.png"));
    shoot("large-picture");

    // Starting afresh clears away the card and the large picture in one step.
    player.relaunch();
    player.openTab(Tab::talk);
    shoot("talk");
    player.tapPicture("video/btn_movie.png");
    player.sayYes();
    player.wait(1s);
    shoot("double-speed");
    player.sayNo();
    player.openTab(Tab::other);
    shoot("settings");
    player.openTab(Tab::presents);
    shoot("albums");
    player.openAlbum(0);
    shoot("portrait");
}

TEST_P(EveryScreen, OfTheChat) {
    // For character 9 a mail comes before message 18 on both routes, and 18 is the last message,
    // so one start gives the mail and then the good end. Character 0 has an affection of 10 left,
    // which a single hurtful reply uses up.
    start(
        {{.character = 9, .message = 18, .affection = 90}, {.character = 0, .message = 3, .affection = 10}});
    player.openChat(0);
    shoot("video-offer");
    player.openAnswers();
    shoot("answers");
    player.answer(Reply::hurtful);
    player.wait(2s);
    shoot("bad-end");

    player.openChat(9);
    shoot("mail-notice");
    player.openMail();
    player.wait(4s);
    shoot("mail");
    player.closeMail();
    player.waitForContact();
    shoot("good-end");
    player.tapEndFrame();
    shoot("good-end-dialog");
    player.sayYes();
    shoot("gift");
    player.leaveGift();
    shoot("review");
    player.tapOnceItTakesTouches(Player::text("review/btn_valuation_no_on.png"));
    shoot("review-support");
}

/// Each language at each of the shapes that the visible area spans, and both routes at each shape and in
/// each language.
std::vector<Setting> everySetting() {
    const std::pair<const char*, Language> languages[] = {{"english", Language::english},
                                                          {"japanese", Language::japanese},
                                                          {"simplified", Language::simplifiedChinese},
                                                          {"traditional", Language::traditionalChinese}};
    const std::pair<const char*, engine::Size> shapes[] = {
        {"3x4", {768, 1024}}, {"2x3", {640, 960}}, {"9x16", {640, 1138}}, {"9x21", {640, 1493}}};
    std::vector<Setting> settings;
    for (std::size_t language = 0; language < std::size(languages); ++language) {
        for (std::size_t shape = 0; shape < std::size(shapes); ++shape) {
            const auto& [languageName, value] = languages[language];
            const auto& [shapeName, frame] = shapes[shape];
            // Alternates like a chessboard, so 16 settings do instead of 32: English takes F, M,
            // F, M over the four shapes and Japanese M, F, M, F.
            const Route route = (language + shape) % 2 == 0 ? Route::F() : Route::M();
            settings.push_back({engine::format("%s_%s", languageName, shapeName), value, route, frame});
        }
    }
    return settings;
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(everySetting()), testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
