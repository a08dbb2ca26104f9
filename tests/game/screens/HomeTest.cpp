/*
 * Plays the home screen through a simulated player and checks its tabs, cards, chats, albums,
 * shares and ads. A test sets up the host, the config or a save, starts or relaunches the game,
 * acts by tapping and dragging, and then reads the node tree, the saved entries or the recorded
 * Java calls. Entries written straight into the save come before a relaunch, which is what makes
 * the game load them. The last tests store contradictory or unreadable entries and check that the
 * game mends them or can still be played.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/text/CharMapLabel.h"
#include "game/support/Player.h"
#include "shell/Pictures.h"
#include "shell/ads/AdsManager.h"
#include "support/LoopbackServer.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Home : public testing::Test {
protected:
    /// The number on a tab's badge, or the empty text.
    static std::string badgeOf(Tab tab) {
        // A badge is recognised by place and size: a shrunken label in the lowest 185 units, where
        // the tab buttons lie. The column comes from x in steps of 160, a quarter of the 640
        // width: x = 200 gives 1.25, which the cast cuts to 1, the second tab. A wider layout,
        // such as a tablet's, would need another divisor.
        const auto numbers = Player::findAll([tab](const Node& node) {
            return dynamic_cast<const engine::CharMapLabel*>(&node) && node.worldBounds().y < 185 &&
                   static_cast<Tab>(node.x() / 160) == tab && node.scale().x < 1;
        });
        // No label found means no badge, so tests compare with the empty text for "nothing waits".
        return numbers.empty() ? "" : textOf(*numbers[0]);
    }

    // Counts nodes on the whole screen, so a test has to have the right tab open first.
    static std::size_t count(const std::string& picture) {
        return Player::findAll(Player::withPicture(picture)).size();
    }

    // Works on a contact's card and on the player's own alike, since both carry the same retry
    // picture. A card must be open already, and it stays open afterwards, so the call can be
    // repeated.
    void restartFromCard() {
        player.tapPicture(Player::text("profile/btn_retry_off.png"));
        player.sayYes();
    }

    // googletest builds a new fixture for each test, so no save, config or recorded call passes
    // from one test to the next.
    Player player;
};

TEST_F(Home, ContactsArriveOnTimeAlsoWhileThePlayerIsAway) {
    player.startNewGame();
    // The second contact is character 2, due about a minute after the start: absent after 58 s,
    // there after 61 s. Together with character 0 it makes both badges show 2.
    player.wait(58s);
    EXPECT_FALSE(player.seesPicture(pictures::profileIcon(2)));
    player.wait(3s);
    EXPECT_TRUE(player.seesPicture(pictures::profileIcon(2)));
    EXPECT_EQ(badgeOf(Tab::talk), "2");
    EXPECT_EQ(badgeOf(Tab::presents), "2");

    // The contacts that fell due during the twelve hours must be caught up on at launch, both in
    // the list's title and in the stored count.
    player.relaunch(12h);
    EXPECT_TRUE(player.sees(Player::text("FRIEND_TAG") + "(009)"));
    EXPECT_EQ(saved::contectNum().load(), 9);
    player.wait(1h);
    player.openCard(5);
    EXPECT_TRUE(player.sees(LocalizedStringAt("JOB", {1, 5})));
}

TEST_F(Home, TheTalkListPutsTheLatestFirstAndMarksWhatIsUnseen) {
    player.startFromSave({.contacts = 3});
    // Sorts the characters by the height of their names, highest first, as y grows upwards. All
    // three names have to be on screen, because the result of findText is dereferenced unchecked.
    const auto order = [this] {
        std::vector<int> characters{0, 1, 2};
        std::ranges::sort(characters, std::greater(), [this](int character) {
            return player.findText(Player::talkName(character))->y();
        });
        return characters;
    };
    player.openTab(Tab::talk);
    // Contacts arrive in the order 0, 2, 1, so the latest first reads 1, 2, 0.
    EXPECT_THAT(order(), ElementsAre(1, 2, 0));
    EXPECT_EQ(count("talk/talk_batch.png"), 3);

    player.openChat(0);
    player.answer(Reply::neutral);
    player.closeChat();
    // Answering moves character 0 to the top, while 1 and 2 keep their order. Its mark goes too,
    // which takes the count from 3 to 2.
    EXPECT_THAT(order(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(player.sees(Player::reply(0, 0, Reply::neutral)));
    EXPECT_EQ(count("talk/talk_batch.png"), 2);
    EXPECT_EQ(badgeOf(Tab::talk), "2");
}

TEST_F(Home, AMailAloneGetsABadgeUntilItIsSeen) {
    // The three who came earlier have nothing to say any more.
    player.prepareSave({.contacts = 4, .progress = {{.character = 9, .message = 13}}});
    // Written after prepareSave and before the relaunch, so that the save is in place and the game
    // loads the changed entries. With these three ended, character 9 is the one contact that can
    // still raise the badge.
    for (const int character : {0, 1, 2}) Player::stored(character).isEnd().save(true);
    player.relaunch();
    player.openTab(Tab::talk);
    EXPECT_EQ(badgeOf(Tab::talk), "1");
    EXPECT_EQ(count("talk/talk_batch.png"), 1);
    EXPECT_TRUE(player.sees(LocalizedStringAt("NAME", {1, 0}) + Player::text("RECEIVE_MSG")));

    player.openChat(9);
    player.closeChat();
    EXPECT_EQ(badgeOf(Tab::talk), "");
    EXPECT_EQ(count("talk/talk_batch.png"), 0);
}

TEST_F(Home, TheTabsCountClearsWhenNothingWaitsAnyMore) {
    player.prepareSave({});
    // Contact 0 has ended on the other route, while on the current one it still has a message
    // waiting. The badge must therefore be counted anew at the switch and not carried over.
    saved::Contact(Route::M(), 0).isEnd().save(true);
    player.relaunch();
    EXPECT_EQ(badgeOf(Tab::talk), "1");
    player.switchRoute();
    EXPECT_EQ(badgeOf(Tab::talk), "");
}

TEST_F(Home, EveryFortiethTabSwitchOrClosedChatShowsAnInterstitial) {
    // The result is dropped: the call is made for its effect, ahead of the first launch.
    player.java();
    player.prepareSave({});
    // At 38, the steps up to the open chat may count once, making 39 with nothing shown. Closing
    // the chat is then the fortieth, which shows the ad and puts the count back to 0.
    saved::showNendCount().save(38);
    player.relaunch();
    const auto shown = [this] { return player.java().calls("showAdmobInterstitial").size(); };

    player.openTab(Tab::friends);
    player.openChat(0);
    EXPECT_EQ(shown(), 0);
    player.closeChat();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(saved::showNendCount().load(), 0);

    // The tabs differ from one pass to the next, so each pass is a real switch. 39 reaches 40 and
    // starts over. A stored count below zero must start over as well: plain counting would turn -7
    // into -6, not 0.
    for (const auto& [before, tab] : {std::pair{39, Tab::other}, {-1, Tab::talk}, {-7, Tab::friends}}) {
        saved::showNendCount().save(before);
        player.openTab(tab);
        EXPECT_EQ(saved::showNendCount().load(), 0) << before;
    }
}

TEST_F(Home, InTheChinaReleaseTheAdsFollowTheRowsAndGiveWayToAChat) {
    // Set before the start, so the game is launched with it.
    player.config.chinaRelease = true;
    auto& java = player.java();
    player.startFromSave({.contacts = 10});
    player.openTab(Tab::talk);
    // Clears the record and steps a single frame, so the result holds the calls of that frame and
    // none from the start or an earlier step.
    const auto callsOfAFrame = [&](const char* method) {
        java.clearCalls();
        player.frame();
        return java.calls(method);
    };
    // The two ads lie 472 apart, which is four rows of 118: three contacts stand between one ad
    // row and the next.
    EXPECT_THAT(callsOfAFrame("changeNativePos"),
                ElementsAre("changeNativePos(0, 262.0)", "changeNativePos(1, 734.0)"));

    // The finger moves up by 400 and the list follows. That is past 118, where the first ad's row
    // starts to leave the top, but short of 590, where the second one's would, so a single hide
    // call is expected.
    player.drag({320, 300}, {320, 700});
    EXPECT_THAT(callsOfAFrame("hideMobvistaNativeBanner"), ElementsAre("hideMobvistaNativeBanner(0)"));
    // With the chat in front, a frame must not bring the ads back, although the list lies
    // unchanged behind it.
    player.openChat(0);
    EXPECT_THAT(callsOfAFrame("showMobvistaNativeBanner"), IsEmpty());
}

TEST_F(Home, AJapaneseDeviceGetsAPanelForEachFreeRowOfItsRoute) {
    // The server lives until the end of the test body, and its address goes into the config before
    // the start, because the web panels load from there.
    const LoopbackServer server;
    player.config.webServer.host = server.host();
    player.host.deviceFacts.language = engine::DeviceLanguage::japanese;
    // Asks for the panels 2 to 7, the range that both routes share: 2 to 4 belong to the first
    // route here, and those from 5 on to the other.
    const auto panels = [] {
        std::vector<int> shown;
        for (int panel = 2; panel <= 7; ++panel) {
            if (AdsManager::getInstance().isWebViewAdsVisible(panel)) shown.push_back(panel);
        }
        return shown;
    };
    // Seven contacts leave three free rows, so three panels show.
    player.startFromSave({.contacts = 7});
    player.openTab(Tab::talk);
    EXPECT_THAT(panels(), ElementsAre(2, 3, 4));
    // The switch leaves the talk list, so no panel may stay visible until that tab is opened
    // again.
    player.switchRoute();
    EXPECT_THAT(panels(), IsEmpty());
    player.openTab(Tab::talk);
    EXPECT_THAT(panels(), ElementsAre(5, 6));
}

TEST_F(Home, AJapaneseDeviceGetsTheSecondBannerAfterASwitchToEitherRoute) {
    const LoopbackServer server;
    player.config.webServer.host = server.host();
    player.host.deviceFacts.language = engine::DeviceLanguage::japanese;
    auto& java = player.java();
    player.startFromSave({.route = Route::M()});
    // Drops the calls of the start, which would otherwise mix with those of the switch.
    java.clearCalls();
    player.switchRoute();
    EXPECT_THAT(java.calls("showAdGenerationBanner"), ElementsAre("showAdGenerationBanner(1)"));
    EXPECT_THAT(java.calls("hideAdGenerationBanner"), ElementsAre("hideAdGenerationBanner(0)"));
}

// Cards

TEST_F(Home, ThePlayersCardCountsContactsGoodEndsAndHours) {
    // The numbers in braces are character, message and affection. An affection of 80 is just
    // enough for a good end and 79 just too little, so contact 0 counts and contact 1 does not.
    player.prepareSave({.contacts = 10, .progress = {{0, 19, 80}, {1, 19, 79}}});
    // The card sums up both routes, so an end on the route that is not being played must count as
    // well.
    const saved::Contact onOtherRoute(Route::M(), 3);
    onOtherRoute.isEnd().save(true);
    onOtherRoute.motion().save(100);
    player.relaunch(110h + 4min);
    player.openOwnCard();
    // Ten contacts on each route make 20. Adding the two good ends, contact 0 here and contact 3
    // on the other route, gives 22 of 40. The prepared save is 13 hours old, so 110:04 later the
    // card reads 123:04.
    EXPECT_THAT(player.visibleTexts(), testing::IsSupersetOf({"20/20", "22/40", "123:04"}));

    // Going back 130 hours from 123:04 lands before the first play, and the negative time must
    // show as zero.
    player.relaunch(-130h);
    player.openOwnCard();
    EXPECT_TRUE(player.sees("00:00")) << "the clock was set back to before the first play";
}

TEST_F(Home, OnAWideScreenADialogsButtonsMoveApartByTheSquareOfItsScale) {
    // A 3 to 4 screen is wider than the phone shape, which makes the dialog scale.
    player.host.frameSize = {768, 1024};
    player.startFromSave({});
    player.openOwnCard();
    player.tapPicture(Player::text("profile/btn_retry_off.png"));

    const auto panel = player.findPicture("other/ynDialog.png");
    const auto no = player.findPicture("other/ynDialogbtn.png");
    const float scale = panel->scale().x;
    // At a scale of 1 the square equals the scale itself, and the check below could not tell the
    // two apart.
    ASSERT_NE(scale, 1);
    // The distance is half the panel less a margin of 10 and half a button, multiplied by the
    // scale twice. At 1.2, for example, the factor would be 1.44.
    EXPECT_FLOAT_EQ(no->x() - panel->x(), scale * scale * (panel->width() / 2 - 10 - no->width() / 2));
}

TEST_F(Home, TheLargePictureLosesItsTextAndThenCloses) {
    player.startFromSave({});
    player.openCard(0);
    player.tapPicture(Player::text("profile/btn_profile_off.png"));
    const std::string intro = LocalizedStringAt("INTRO", {1, 0});
    EXPECT_TRUE(player.sees(intro));

    // The first tap on the portrait takes away the text and the share button and leaves the
    // picture. The second closes it and returns to the card, which must be closed on its own.
    player.tapPicture(pictures::portrait(0));
    player.settle();
    EXPECT_FALSE(player.sees(intro));
    EXPECT_FALSE(player.seesPicture("present/btn_twitter.png"));
    player.tapPicture(pictures::portrait(0));
    EXPECT_FALSE(player.seesPicture(pictures::portrait(0)));
    player.closeCard();
    EXPECT_FALSE(player.seesPicture(pictures::profileWall(0)));
}

TEST_F(Home, ACardRestartsOnlyItsContactHoweverOftenAndThePlayersRestartsAll) {
    player.startFromSave({.contacts = 3, .progress = {{0, 5}, {1, 5}, {2, 5}}});
    // Reads the stored indices afresh at each call, so one lambda serves before and after a
    // restart.
    const auto indices = [] {
        return std::array{Player::messageIndex(0), Player::messageIndex(1), Player::messageIndex(2)};
    };
    // A declined switch leaves its request with the first contact's conversation.
    player.openOwnCard();
    player.tapPicture(Player::text("profile/btn_switch2_off.png"));
    player.sayNo();
    player.closeCard();

    player.openCard(1);
    restartFromCard();
    restartFromCard();
    // The yes belongs to the restart. Had it also carried out the switch declined earlier, the
    // stored gender would have changed.
    EXPECT_EQ(saved::gender().load(), 1);
    EXPECT_THAT(indices(), ElementsAre(5, 0, 5));

    player.closeCard();
    player.openOwnCard();
    restartFromCard();
    EXPECT_THAT(indices(), ElementsAre(0, 0, 0));
}

TEST_F(Home, AYesDoesNotPassToAQuestionAskedInTheSameFrame) {
    player.startFromSave({.progress = {{.message = 5}}});
    player.openOwnCard();
    player.tapPicture(Player::text("profile/btn_switch2_off.png"));
    // Found before the touch, while the dialog is still there to be measured.
    const engine::Touch onYes{.location = player.findText(Player::text("YES_TAG"))->worldBounds().center()};
    // The touch goes straight to the director, so no frame passes between the yes and the tap on
    // retry. This is how a second question gets asked in the frame that answered the first.
    engine::director().touch(engine::TouchPhase::began, onYes);
    engine::director().touch(engine::TouchPhase::ended, onYes);
    player.tapAtOnce(Player::text("profile/btn_retry_off.png"));
    player.settle();
    // The yes was for the switch. Contact 0 still holds its entry for message 5, so the restart
    // has not taken that yes as its own. The route is named outright because the switch may have
    // changed the current one.
    EXPECT_EQ(saved::Contact(Route::F(), 0).questionNumber(5).load(), 5);
}

TEST_F(Home, EachRouteKeepsItsConversations) {
    player.startFromSave({.contacts = 2, .progress = {{.message = 5, .affection = 70}}});
    player.switchRoute();
    EXPECT_TRUE(player.seesPicture("prpfile_icon_F_player.png"));
    EXPECT_FALSE(player.seesPicture("profile/prpfile_frame_01.png"));
    // Answers on the second route with a reply that would lower the affection, so a mix-up of the
    // routes would show in the 70% below.
    player.openChat(0);
    player.answer(Reply::hurtful);

    // The relaunch shows that the chosen route is kept too: the names of the second route appear
    // before the player switches back.
    player.relaunch();
    EXPECT_TRUE(player.sees(LocalizedStringAt("FRIEND_NAME", {0, 2})));
    player.switchRoute();
    player.openChat(0);
    EXPECT_TRUE(player.sees("70%"));
    EXPECT_THAT(player.chatTexts(), testing::Contains(LocalizedStringAt("QUESTION_M_0", {5})));
}

// Albums and gifts

TEST_F(Home, AlbumsOpenOnceTheirContactHasArrivedAndHoldTheGiftOnceItIsWon) {
    player.startFromSave({.contacts = 2, .progress = {{0, 19, 80}, {2, 19, 79}}});
    player.relaunch();
    player.openTab(Tab::presents);
    // Ten albums less the two contacts that have arrived, 0 and 2, leave eight locks. Of these two
    // only contact 0 reaches the 80 that the gift takes.
    EXPECT_EQ(count("present/album_lock.png"), 8);
    EXPECT_EQ(count("present/complete.png"), 1);
    // A tap on a locked album must open nothing: the next step opens another album from the same
    // list.
    player.tapPicture("present/album_lock.png");
    player.settle();

    player.openAlbum(2);
    // This album holds no gift, so the flick has nowhere to go and the portrait stays.
    player.flick({500, 500}, {100, 500});
    player.settle();
    EXPECT_TRUE(player.seesPicture(pictures::portrait(2)));
    player.leaveGift();
    // The mark that is left is that of album 0, which has not been opened yet.
    EXPECT_EQ(count("present/new.png"), 1);
    EXPECT_EQ(badgeOf(Tab::presents), "1");

    player.openAlbum(0);
    // The two dots stand 50 to either side of the middle at 320. The portrait lights the right
    // one, and a flick to the left brings the gift and the dot at 270.
    const auto litDot = [this] { return player.findPicture("indicator_on.png")->x(); };
    EXPECT_EQ(litDot(), 370);
    player.flick({500, 500}, {100, 500});
    player.settle();
    EXPECT_TRUE(player.seesPicture(pictures::gift(0)));
    EXPECT_EQ(litDot(), 270);
    player.leaveGift();
    EXPECT_EQ(badgeOf(Tab::presents), "");
    EXPECT_EQ(saved::reviewSee().load(), 0);
}

/// In tab order.
std::vector<Player::NodePtr> tabButtons(const Player& player) {
    std::vector<Player::NodePtr> tabs;
    for (const char* name : {"friend", "talk", "present", "other"})
        tabs.push_back(
            player.findPicture(Player::text(engine::format("footer/btn_footer_%s_off.png", name))));
    return tabs;
}

TEST_F(Home, TheTabsStandSideBySideOnTheBandWithinTheScreen) {
    // The shapes are 3 to 4, 9 to 16 and 9 to 21, from wide to very tall.
    for (const engine::Size shape :
         {engine::Size{1536, 2048}, engine::Size{1080, 1920}, engine::Size{1080, 2520}}) {
        // The shape and the answer about the tablet must be in place before startFromSave, which
        // builds the screen from them.
        player.host.frameSize = shape;
        for (const bool tablet : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << shape.width << 'x' << shape.height << (tablet ? " tablet" : ""));
            player.java().answer("isTablet", tablet ? "true" : "false");
            player.startFromSave({});
            const auto tabs = tabButtons(player);
            const engine::Rect band = player.findPicture("footer/footer_bg.png")->worldBounds();
            const float width = screenSize().width;
            for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
                const engine::Rect box = tabs[tab]->worldBounds();
                EXPECT_GE(box.x, 0) << tab;
                // The edges come from sums and scales of floats, so the checks allow a hundredth
                // of a unit.
                EXPECT_LE(box.maxX(), width + 0.01F) << tab;
                EXPECT_NEAR(box.maxY(), band.maxY(), 0.01F) << tab;
                // The first tab has no left neighbour, and tab - 1 would wrap round, as the index
                // is unsigned.
                if (tab == 0) continue;
                const engine::Rect before = tabs[tab - 1]->worldBounds();
                EXPECT_LE(before.maxX(), box.x + 0.01F) << tab;
                EXPECT_FLOAT_EQ(box.y, before.y) << tab;
            }
            // On a tablet they fill the width; on a phone they keep their size.
            EXPECT_NEAR(tabs.back()->worldBounds().maxX(), tablet ? width : 640, 0.01F);
        }
    }
}

/// The tabs step by the friends tab's width; on a tablet the last two by their own. The tablet's scale
/// makes four friends highlights fill the visible width of 720.
TEST_F(Home, TheTabsStepByTheFriendsTabAndGrowAlikeOnATablet) {
    player.host.frameSize = {1536, 2048};
    // The replaced sizes differ from one another, so the layout shows which picture a step was
    // taken from.
    player.replacePictures({{"en/footer/btn_footer_talk_off.png", {200, 100}},
                            {"en/footer/btn_footer_present_off.png", {120, 85}},
                            {"en/footer/btn_footer_friend_on.png", {150, 85}}});
    struct Layout {
        bool tablet;
        float scale;
        std::array<float, 4> x;
        float y;
    };
    // On the phone the steps are 160. On the tablet the scale is 720 / (4 * 150) = 1.2: the first
    // centre is 80 * 1.2 = 96, the next is 192 further at 288, then 120 * 1.2 = 144 further at
    // 432, and 192 further at 624. The y keeps the top edge of an 85 high button at 185: 185 -
    // 42.5 = 142.5, and 185 - 51 = 134.
    for (const Layout& layout :
         {Layout{false, 1, {80, 240, 400, 560}, 142.5F}, Layout{true, 1.2F, {96, 288, 432, 624}, 134}}) {
        SCOPED_TRACE(layout.tablet ? "tablet" : "phone");
        player.java().answer("isTablet", layout.tablet ? "true" : "false");
        player.startFromSave({});
        const auto tabs = tabButtons(player);
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            EXPECT_FLOAT_EQ(tabs[tab]->scale().x, layout.scale) << tab;
            EXPECT_FLOAT_EQ(tabs[tab]->x(), layout.x.at(tab)) << tab;
            EXPECT_FLOAT_EQ(tabs[tab]->y(), layout.y) << tab;
        }
    }
}

TEST_F(Home, ATapOnAPortraitMovesTheBarsAtMostTwiceASecond) {
    player.startFromSave({});
    player.openAlbum(0);
    player.settle();
    // The bars start out visible. The first tap hides them, and the second, 300 ms later, must be
    // ignored. The next pass brings them back the same way. If the second tap counted, both passes
    // would end in the opposite state.
    for (const bool shown : {false, true}) {
        player.tap({320, 500});
        player.wait(300ms);
        player.tap({320, 500});
        player.settle();
        EXPECT_EQ(player.sees(Player::talkName(0)), shown);
    }
}

TEST_F(Home, AScreenshotIsSharedUnlessItsScreenHasGone) {
    auto& java = player.java();
    java.mute("showGameShare");
    player.startFromSave({});
    const std::string file = engine::files().writablePath() + "capscreen.png";
    // Matches a call whose text has the hashtags on a new line and whose last arguments are the
    // screenshot's path and 100.
    const auto screenshotShare = testing::AllOf(HasSubstr("\n" + Player::text("TEXT_SHARE_HASHTAG")),
                                                testing::EndsWith(file + ", 100)"));
    java.clearCalls();

    player.openOwnCard();
    player.tapPicture(Player::text("profile/btn_twitter_off.png"));
    player.closeCard();
    player.openAlbum(0);
    player.tapPicture("present/btn_twitter.png");
    EXPECT_THAT(java.calls("setGameShareInfo"), ElementsAre(screenshotShare, screenshotShare));
    EXPECT_TRUE(std::filesystem::exists(file));

    // Both taps come without a frame between them, so the album is left before its screenshot has
    // been drawn.
    player.tapAtOnce("present/btn_twitter.png");
    player.tapAtOnce("talk/btn_back.png");
    // Half a second passes without drawing, and then one frame is drawn. The count must stay at
    // the two earlier shares, because the screen to be pictured is gone.
    for (int undrawn = 0; undrawn < 5; ++undrawn) player.engine().step(0.1F);
    player.frame();
    EXPECT_EQ(java.calls("showGameShare").size(), 2);
}

// Damage

TEST_F(Home, AnEndWhoseMessageIndexIsLostCanStillBeRestartedFromTheChat) {
    // The empty save has no message index that fits an end, so the mark set next contradicts it.
    player.prepareSave({});
    Player::stored(0).isEnd().save(true);
    player.relaunch();
    player.openChat(0);
    player.tapEndFrame();
    player.sayYes();
    EXPECT_TRUE(Player::hasMessageWaiting(0));
}

TEST_F(Home, WhatASaveThatContradictsItselfHasMendedIsRemindedOfAndShownInTheAlbum) {
    auto& java = player.java();
    player.prepareSave({.contacts = 2, .progress = {{0, 19, 100}, {2, 3}}});
    // The last message came, but the end that it brings was lost; the album had been opened before.
    const saved::Contact ended = Player::stored(0);
    // Written through the typed entries between prepareSave and the relaunch, as the mending
    // happens when the game loads.
    ended.messageReady().save(true);
    ended.isAnswered().save(false);
    ended.giftSee().save(true);
    // Waits for the player, with nothing for the player to answer or read.
    const saved::Contact stuck = Player::stored(2);
    stuck.isAnswered().save(false);
    stuck.randomWait().save(300);
    stuck.lastAnswerTime().save(engine::now());
    stuck.notiText().save("stuck");
    stuck.giftSee().save(true);
    player.relaunch();

    java.clearCalls();
    player.engine().enterBackground();
    // The reminder carries the stored text and the key of the waiting entry, here contact 2 on
    // route F.
    EXPECT_THAT(java.calls("scheduleNotification"), Contains(HasSubstr("(stuck, randomWait_F_2, 1, ")));
    player.engine().enterForeground();
    player.openTab(Tab::presents);
    // Contact 0 counts as ended again, and its gift as not yet seen, although giftSee was saved as
    // true for both contacts.
    EXPECT_EQ(count("present/complete.png"), 1);
    EXPECT_EQ(count("present/new.png"), 1);
    EXPECT_EQ(badgeOf(Tab::presents), "1");
}

TEST_F(Home, NoDamagedEntryKeepsTheGameFromBeingPlayed) {
    player.startGame();
    const saved::Contact contact(Route::M(), 9);
    // The keys come from the typed entries, so a renamed entry is still the one that gets damaged
    // here.
    for (const std::string& key :
         {contact.questionNumber(0).key, contact.motion().key, contact.isAnswered().key,
          contact.messageReady().key, contact.isEnd().key, contact.lastAnswerTime().key,
          contact.mailFlag(0).key, contact.mailFlag(1).key, contact.mailFlag(2).key,
          contact.mailReaded(1).key, contact.answer(3).key, contact.answerTime(15).key,
          contact.questionTime(3).key, saved::startTime().key, saved::firstPlayTime().key,
          saved::contectNum().key, saved::mySelectLanguage().key}) {
        SCOPED_TRACE(key);
        // A fresh save for each key keeps the damage of one pass out of the next.
        player.startFromSave({.route = Route::M(), .contacts = 4, .progress = {{9, 16, 100}}});
        // Goes past the typed entry to store text that none of them would write. It must be
        // flushed before the relaunch reads it.
        engine::store().setString(key, "!damaged!");
        engine::store().flush();

        player.relaunch();
        player.openChat(9);
        player.playToEnd(Reply::warm);
        player.tapEndFrame();
        // Ends the test at the first key that fails, and the trace above tells which one it was.
        ASSERT_TRUE(player.seesDialog());
    }
}

}  // namespace
}  // namespace testing_support
