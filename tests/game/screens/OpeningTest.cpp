/*
 * Plays the first launch: splash, choice of language, choice of icon, name and the start of the
 * game. The saved mark isFirstTime decides whether a launch leads into the opening, and it stays
 * true until a valid name is confirmed. One test damages this mark in the database of a finished
 * game, between quitting and relaunching, and expects the rest of the save to outweigh it. The
 * others check the warnings, the entries written at the start and the placing of the icons.
 */
#include <gmock/gmock.h>

#include "conversation/Stamps.h"
#include "engine/storage/Database.h"
#include "game/support/Player.h"

namespace testing_support {
namespace {

using namespace tessaroune;

TEST(Opening, FollowsTheSplashUntilItHasBeenConfirmed) {
    Player player;
    player.launchGame();
    // The splash still shows after 2.9 s, and after 3.5 s the languages can be tapped.
    player.wait(2900ms);
    EXPECT_TRUE(player.seesPicture("splash.png"));
    player.wait(600ms);
    player.tapPicture("btn_language4_off.png");

    // Choosing a language is not enough to finish the opening, so a relaunch begins at the
    // languages again.
    player.relaunch();
    EXPECT_TRUE(player.seesPicture("opening/bg_language.png"));

    player.startNewGame();
    player.relaunch();
    EXPECT_TRUE(player.sees("Alex"));
    EXPECT_TRUE(player.sees(Player::text("FRIEND_TAG") + "(001)"));
}

/// Going through the opening again would overwrite the name, the route and the start of the game.
TEST(Opening, IsNotShownAgainWhenTheMarkOfAGameUnderWayIsDamaged) {
    Player player;
    player.startNewGame(Language::english, Route::M(), "Robin");
    player.wait(2min);
    // The game has to let go of its database before the test reads and rewrites the file.
    player.quit();
    const std::filesystem::path file = player.dataFolder.path() / "settings.db";
    const engine::Entries played = engine::Database(file).readAll();
    std::string flipped = played.at("isFirstTime");
    // Flips the lowest bit of the middle byte, so the entry is present but no longer what the game
    // wrote.
    flipped[flipped.size() / 2] ^= 1;

    // The empty optional stands for an entry that is gone, the other for one that is there but
    // changed.
    for (const std::optional<std::string>& mark : {std::optional<std::string>(), std::optional(flipped)}) {
        SCOPED_TRACE(mark ? "flipped" : "lost");
        // Starts from the untouched entries, so the second pass does not inherit the first one's
        // damage.
        engine::Entries damaged = played;
        if (mark) {
            damaged["isFirstTime"] = *mark;
        } else {
            damaged.erase("isFirstTime");
        }
        // Without this the old file would still be there, and the erased mark could survive in it.
        std::filesystem::remove(file);
        engine::Database(file).write(damaged);

        player.relaunch();
        EXPECT_FALSE(player.seesPicture("opening/bg_language.png"));
        EXPECT_TRUE(player.sees("Robin"));
        EXPECT_TRUE(player.sees(Player::text("FRIEND_TAG") + "(002)"));
        // The first launch may merely have seen through the damage. After the second the entry
        // itself must read false.
        player.relaunch();
        EXPECT_FALSE(saved::isFirstTime().load()) << "the mark is mended";
        player.quit();
    }
}

TEST(Opening, AsksForTheIconAndThenTheName) {
    Player player;
    player.relaunch();
    player.tapPicture("btn_language1_off.png");
    const std::string start = Player::text("opening/btn_top_on.png");

    // The icon is asked for first, so with both missing this warning comes and not the one about
    // the name.
    player.tapPicture(start);
    EXPECT_TRUE(player.sees(Player::text("SEX_WARNING")));
    player.tapPicture("start_icon_M_off.png");
    // The later choice replaces the earlier one: F lights up and M goes dark.
    player.tapPicture("start_icon_F_off.png");
    EXPECT_TRUE(player.seesPicture("start_icon_F_on.png"));
    EXPECT_FALSE(player.seesPicture("start_icon_M_on.png"));
    player.tapPicture(start);
    EXPECT_TRUE(player.sees(Player::text("NAME_WARNING")));
    EXPECT_TRUE(saved::isFirstTime().load());

    player.tapText(Player::text("OPENING_NAME_MSG"));
    // An emoji is refused with a warning, after which the field still takes another name.
    player.type("\U0001F600");
    EXPECT_TRUE(player.sees(Player::text("NAME_LETTER_WARNING")));
    // Nine characters, of which the first eight are kept.
    player.type("あいうえおかきくけ");
    player.tapPicture(start);

    // Made from the stored time and not from the clock, so the comparison holds even if a second
    // passes in between.
    const std::string stamp = localStamp(saved::firstPlayTime().load());
    EXPECT_NEAR(saved::firstPlayTime().load(), engine::now(), 1);
    EXPECT_EQ(saved::startTime().load(), stamp);
    // The date is the stamp's first eight characters, cut into four, two and two and joined by
    // slashes.
    EXPECT_EQ(saved::startDate().load(),
              stamp.substr(0, 4) + '/' + stamp.substr(4, 2) + '/' + stamp.substr(6, 2));
    EXPECT_EQ(saved::myname().load(), "あいうえおかきく");
    EXPECT_EQ(saved::gender().load(), 0);
    // The first messages of contacts that have yet to arrive are stored at the start, with the
    // name in front, ready to serve as reminders.
    EXPECT_EQ(saved::Contact(Route::F(), 3).notiText().load(),
              LocalizedStringAt("TALK_NAME", {1, 3}) + " : " + LocalizedStringAt("QUESTION_M_3", {0}));
    EXPECT_EQ(Player::stored(9).notiText().load(), Player::talkName(9) + " : " + Player::message(9, 0));
}

/// The friends list and the cards would show nothing of such a name.
TEST(Opening, RefusesANameThatShowsNothing) {
    Player player;
    // Plain and ideographic spaces, the Hangul filler, a zero-width space with a joiner, and a
    // combining mark on a space. They have a length but show no letter, so testing for an empty
    // text would let them through.
    for (const char* name : {"        ", "\u3000\u3000", "\u3164", "\u200B\u200D", " \u0308"}) {
        SCOPED_TRACE(name);
        // The refusal leaves isFirstTime true, so each pass gets the opening again.
        player.relaunch();
        player.tapPicture("btn_language4_off.png");
        player.tapPicture("start_icon_F_off.png");
        player.tapText(Player::text("OPENING_NAME_MSG"));
        player.type(name);
        player.tapPicture(Player::text("opening/btn_top_on.png"));
        EXPECT_TRUE(player.sees(Player::text("NAME_WARNING")));
        EXPECT_TRUE(saved::isFirstTime().load());
        EXPECT_TRUE(player.seesPicture("opening/start_pg.png"));
    }
}

/// The icons stand 60 apart about the middle, the second placed by the first one's size, and level with it.
TEST(Opening, PlacesTheSecondIconByTheFirst) {
    Player player;
    // The second icon is made a different size from the first. Placed by its own width it would
    // stand at 30 + 55 = 85 from the middle, not at the 105 that the first one's 150 gives: 30 +
    // 75.
    player.replacePictures({{"opening/start_icon_M_off.png", {110, 120}}});
    for (const engine::Size shape :
         {engine::Size{240, 320}, engine::Size{200, 300}, engine::Size{180, 320}, engine::Size{180, 420}}) {
        SCOPED_TRACE(testing::Message() << shape.width << 'x' << shape.height);
        player.host.frameSize = shape;
        player.relaunch();
        player.tapPicture("btn_language4_off.png");
        const engine::Rect woman = player.findPicture("start_icon_F_off.png")->worldBounds();
        const engine::Rect man = player.findPicture("start_icon_M_off.png")->worldBounds();
        const engine::Rect name = player.findText(Player::text("OPENING_NAME_MSG"))->worldBounds();
        const float middle = screenSize().width / 2;
        EXPECT_FLOAT_EQ(woman.center().x, middle - 105);
        EXPECT_FLOAT_EQ(man.center().x, middle + 105);
        EXPECT_FLOAT_EQ(man.center().y, woman.center().y);

        // What the player sees: both on screen, apart, under the name box, and their captions apart.
        const engine::Rect screen{0, 0, screenSize().width, screenSize().height};
        for (const engine::Rect& icon : {woman, man}) {
            // The intersection equals the icon only if the icon lies wholly on the screen.
            EXPECT_EQ(screen.intersection(icon), icon);
            EXPECT_LT(icon.maxY(), name.y);
        }
        EXPECT_LT(woman.maxX(), man.x);
        const engine::Rect womanCaption = player.findText(Player::text("GENDER_TXT_F"))->worldBounds();
        const engine::Rect manCaption = player.findText(Player::text("GENDER_TXT_M"))->worldBounds();
        EXPECT_TRUE(womanCaption.intersection(manCaption).isEmpty());
        EXPECT_LE(womanCaption.maxY(), woman.y);
        EXPECT_LE(manCaption.maxY(), man.y);
    }
}

}  // namespace
}  // namespace testing_support
