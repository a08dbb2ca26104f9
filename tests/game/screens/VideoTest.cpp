#include <gmock/gmock.h>

#include "game/support/Player.h"
#include "shell/ads/AdsManager.h"
#include "support/LoopbackServer.h"

namespace testing_support {
namespace {

using namespace tessaroune;

constexpr auto showVideo = "showAdfurikunVideo";
constexpr auto speedOffer = "video/btn_movie.png";
constexpr auto affectionOffer = "TL/frame_tl_movie.png";

/// Both offers of a rewarded video. The test decides when a video ends.
class Video : public testing::Test {
protected:
    Video() { player.java().mute(showVideo); }

    void start(const Progress& progress) { player.startFromSave({.contacts = 10, .progress = {progress}}); }

    void accept(const char* offer) {
        player.scrollToAndTap(Player::withPicture(offer));
        player.sayYes();
    }

    void raise(std::initializer_list<const char*> events) {
        for (const char* event : events) player.java().raise(event);
        player.wait(700ms);
    }

    void finishVideo() { raise({"onAdsVideoStarted", "onAdsVideoReward", "onAdsVideoClosed"}); }
    std::size_t videosShown() { return player.java().calls(showVideo).size(); }

    Player player;
};

TEST_F(Video, DoubleSpeedIsOfferedAfterSevenMinutesAndLastsFive) {
    player.startNewGame();
    player.wait(410s);
    player.openChat(0);
    player.answer(Reply::warm);
    player.closeChat();
    EXPECT_FALSE(player.seesPicture(speedOffer));
    player.wait(10s);

    accept(speedOffer);
    finishVideo();
    EXPECT_TRUE(player.sees(Player::text("2XSPEED_SUCCESS_TAG")));
    player.sayNo();
    EXPECT_FALSE(player.seesPicture(speedOffer));
    player.wait(Seconds(Player::stored(0).randomWait().load() / 2 - 10));
    EXPECT_TRUE(Player::hasMessageWaiting(0));

    const auto waitUntilSecond = [this](int second) {
        player.wait(Seconds(saved::lastVideoTime().load() + second - engine::now()));
    };
    waitUntilSecond(298);
    EXPECT_TRUE(player.sees(Player::text("TALK_TAG_2")));
    waitUntilSecond(301);
    EXPECT_TRUE(player.sees(Player::text("TALK_TAG")));
    waitUntilSecond(418);
    EXPECT_FALSE(player.seesPicture(speedOffer));
    waitUntilSecond(421);
    EXPECT_TRUE(player.seesPicture(speedOffer));
    EXPECT_EQ(videosShown(), 1);
}

TEST_F(Video, OneVideoStartsDoubleSpeedOnceHoweverOftenItIsReported) {
    start({});
    player.openChat(0);
    player.answer(Reply::warm);
    player.closeChat();
    const std::int64_t answered = Player::stored(0).lastAnswerTime().load();
    const int halfWait = Player::stored(0).randomWait().load() / 2;

    player.openTab(Tab::talk);
    accept(speedOffer);
    raise({"onAdsVideoStarted", "onAdsVideoReward", "onAdsVideoClosed", "onAdsVideoClosed"});
    player.sayNo();
    EXPECT_FALSE(player.seesDialog());
    const std::int64_t started = saved::lastVideoTime().load();
    player.wait(3s);
    raise({"onAdsVideoReward", "onAdsVideoClosed"});
    EXPECT_FALSE(player.seesDialog()) << "the notice shows once";
    EXPECT_EQ(saved::lastVideoTime().load(), started);

    player.wait(Seconds(answered + halfWait - 2 - engine::now()));
    EXPECT_FALSE(Player::hasMessageWaiting(0)) << "the waits are halved once";
    player.wait(3s);
    EXPECT_TRUE(Player::hasMessageWaiting(0));
}

TEST_F(Video, OneThatIsDeclinedFailsOrIsCutShortLeavesTheOffer) {
    start({});
    player.openTab(Tab::talk);
    player.tapPicture(speedOffer);
    player.sayNo();
    EXPECT_EQ(videosShown(), 0);

    accept(speedOffer);
    raise({"onAdsVideoFailed"});
    ASSERT_EQ(player.host.messages.size(), 1);
    EXPECT_EQ(player.host.messages[0].text, Player::text("TEXT_VIDEO_PLAYBACK_FAILED"));

    accept(speedOffer);
    raise({"onAdsVideoStarted", "onAdsVideoClosed"});
    EXPECT_FALSE(player.seesDialog());
    EXPECT_TRUE(player.seesPicture(speedOffer));
}

TEST_F(Video, DoubleSpeedOutlastsARouteSwitch) {
    start({});
    player.openTab(Tab::talk);
    accept(speedOffer);
    finishVideo();
    player.sayNo();
    player.switchRoute();
    for (int character = 0; character < contactCount; ++character) {
        EXPECT_LE(Player::stored(character).randomReadWait().load(), 30);
    }
}

TEST_F(Video, DoubleSpeedEndsWithItsHomeScene) {
    start({});
    player.openTab(Tab::talk);
    accept(speedOffer);
    finishVideo();
    player.sayNo();
    player.openAlbum(0);
    player.leaveGift();
    player.openTab(Tab::talk);
    EXPECT_FALSE(player.sees(Player::text("TALK_TAG_2")));
    EXPECT_FALSE(player.seesPicture(speedOffer));
}

TEST_F(Video, TheNoticeBringsTheAdPanelsBackOnlyOnTheTalkTab) {
    const LoopbackServer server;
    player.config.webServer.host = server.host();
    player.host.deviceFacts.language = engine::DeviceLanguage::japanese;
    for (const Tab tab : {Tab::talk, Tab::other}) {
        start({});
        player.openTab(Tab::talk);
        accept(speedOffer);
        player.openTab(tab);
        finishVideo();
        EXPECT_FALSE(AdsManager::getInstance().isWebViewAdsVisible(2));
        player.sayNo();
        EXPECT_EQ(AdsManager::getInstance().isWebViewAdsVisible(2), tab == Tab::talk);
    }
    player.quit();
}

TEST_F(Video, TheNoticeTakesAButtonFromUnderAFinger) {
    start({});
    player.openTab(Tab::talk);
    accept(speedOffer);
    player.openTab(Tab::other);
    const Point japanese = player.findPicture("btn_other_language1_off.png")->worldBounds().center();
    player.touch(engine::TouchPhase::began, japanese);
    finishVideo();
    player.touch(engine::TouchPhase::ended, japanese);
    EXPECT_TRUE(player.seesDialog());
    EXPECT_EQ(saved::mySelectLanguage().load(), Language::english);
}

TEST_F(Video, AYesLeftByAClosingChatDoesNotGoToTheNoticeBeneathIt) {
    start({.message = 19, .affection = 10});
    player.openTab(Tab::talk);
    accept(speedOffer);
    player.openChat(0);
    finishVideo();

    player.tapPicture("talk/btn_back.png");
    player.tapAtOnce("TL/end_frame.png");
    // The slide is over before the dialog's buttons would take touches: here they take them at once.
    const auto buttons = Player::findAll(Player::withPicture("other/ynDialogbtn.png"));
    ASSERT_EQ(buttons.size(), 3) << "the notice's, and the yes and the no on top";
    static_cast<engine::Widget&>(*buttons[1]).setTouchEnabled(true);
    Player::tapAtOnce(player.findText(Player::text("YES_TAG"))->worldBounds().center());
    player.frame(200ms);
    ASSERT_FALSE(player.chat());
    EXPECT_EQ(videosShown(), 1);
    EXPECT_TRUE(Player::hasEnded(0));
}

TEST_F(Video, TheNoticeReplacesAnOfferThatWasOpenedAgain) {
    start({.message = 5});
    player.openTab(Tab::talk);
    accept(speedOffer);
    player.tapPicture(speedOffer);
    finishVideo();

    player.sayNo();
    EXPECT_FALSE(player.seesDialog());
    EXPECT_EQ(Player::messageIndex(0), 5);
}

TEST_F(Video, AYesThatNoCardAskedForRestartsNobody) {
    start({.message = 5});
    player.openTab(Tab::talk);
    accept(speedOffer);
    player.tapPicture(speedOffer);
    raise({"onAdsVideoReward"});
    player.sayYes();
    EXPECT_EQ(Player::messageIndex(0), 5);
}

TEST_F(Video, ACardOverTheNoticeKeepsItsOwnYes) {
    start({.message = 5});
    player.openTab(Tab::talk);
    accept(speedOffer);
    player.openCard(0);
    finishVideo();
    player.tapPicture(Player::text("profile/btn_retry_off.png"));
    player.sayYes();
    EXPECT_EQ(Player::messageIndex(0), 0);
    EXPECT_EQ(videosShown(), 1);
}

TEST_F(Video, LowAffectionCanBeMended) {
    start({.message = 3, .affection = 21});
    player.openChat(0);
    EXPECT_FALSE(player.seesPicture(affectionOffer));

    start({.message = 3, .affection = 20});
    player.openChat(0);
    accept(affectionOffer);
    raise({"onAdsVideoStarted", "onAdsVideoClosed"});
    EXPECT_TRUE(player.seesPicture("TL/tl_hart_P_1.png"));
    EXPECT_TRUE(player.sees("20%"));

    accept(affectionOffer);
    finishVideo();
    raise({"onAdsVideoReward"});
    EXPECT_TRUE(player.sees("50%")) << "one video pays once, however often it is reported";
    player.wait(2s);
    raise({"onAdsVideoClosed"});
    EXPECT_FALSE(player.seesPicture("TL/tl_hart_P_1.png")) << "and beats once";
    EXPECT_TRUE(player.seesPicture("TL/tl_hart_max.png"));
    EXPECT_FALSE(player.seesPicture(affectionOffer));
    EXPECT_EQ(Player::affection(0), 50);
    EXPECT_EQ(saved::lastVideoTime().load(), 0);
}

/// A dialog opens on the first tap's lift. On these shapes its yes lies over a part of what opened it, at
/// 3:4 much of the offer and the left of the bad end's frame, at 9:16 a strip along the yes's lower edge.
TEST_F(Video, ASecondTapOnWhatOpenedADialogAnswersNothing) {
    struct Opener {
        const char* picture;
        Progress progress;
        bool answersFirst;  ///< So that the offer comes last, at the lower edge of the chat.
    };
    const std::array openers{Opener{affectionOffer, {.message = 3, .affection = 20}, true},
                             Opener{"TL/end_frame.png", {.message = 19, .affection = 10}, false}};
    for (const engine::Size shape : {engine::Size{240, 320}, engine::Size{180, 320}}) {
        player.host.frameSize = shape;
        for (const Opener& opener : openers) {
            for (const auto apart : {40ms, 300ms}) {
                SCOPED_TRACE(testing::Message() << opener.picture << " at " << shape.width << 'x'
                                                << shape.height << ", " << apart.count() << " ms apart");
                start(opener.progress);
                player.openChat(0);
                if (opener.answersFirst) {
                    player.answer(Reply::neutral);
                    player.wait(Seconds(Player::stored(0).randomReadWait().load() + 1));
                }
                const auto opening = player.scrollTo(Player::withPicture(opener.picture));
                ASSERT_TRUE(opening);
                player.tap(*opening);
                const engine::Rect yes =
                    Player::findAll(Player::withPicture("other/ynDialogbtn.png")).front()->worldBounds();
                const engine::Rect underYes = opening->worldBounds().intersection(yes);
                ASSERT_FALSE(underYes.isEmpty());
                player.sayNo();

                const Point at = underYes.center();
                Player::tapAtOnce(at);
                player.frame(apart);
                Player::tapAtOnce(at);
                player.frame(1s);
                EXPECT_TRUE(player.seesDialog());
                EXPECT_EQ(videosShown(), 0);
                EXPECT_EQ(Player::hasEnded(0), opener.progress.message == 19);
                player.sayNo();
            }
        }
    }
}

TEST_F(Video, AnAffectionVideoAfterADoubleSpeedVideoPays) {
    start({.message = 3, .affection = 20});
    player.openTab(Tab::talk);
    accept(speedOffer);
    finishVideo();
    player.sayNo();

    player.openChat(0);
    accept(affectionOffer);
    finishVideo();
    EXPECT_TRUE(player.sees("50%"));
    EXPECT_EQ(Player::affection(0), 50);
}

TEST_F(Video, TheAffectionOfferWaitsUntilTheAnswerIsReadAndNeverFollowsTheEnd) {
    start({.message = 18, .affection = 20});
    player.openChat(0);
    player.answer(Reply::neutral);
    EXPECT_FALSE(player.seesPicture(affectionOffer));
    player.wait(Seconds(Player::stored(0).randomReadWait().load() + 1));
    EXPECT_TRUE(player.seesPicture(affectionOffer));

    player.waitForContact();
    ASSERT_TRUE(Player::hasEnded(0));
    EXPECT_FALSE(player.seesPicture(affectionOffer));
}

TEST_F(Video, AnOfferOvertakenByTheLastMessageOnlyCloses) {
    start({.message = 18, .affection = 20});
    player.openChat(0);
    player.answer(Reply::neutral);
    player.wait(61s);
    player.tapPicture(affectionOffer);
    player.waitForContact();
    player.sayYes();
    EXPECT_TRUE(Player::hasEnded(0));
    EXPECT_EQ(videosShown(), 0);

    player.tapEndFrame();
    player.sayYes();
    EXPECT_FALSE(Player::hasEnded(0));
}

TEST_F(Video, ADeclinedOfferDoesNotSwallowTheYesOfTheBadEnd) {
    start({.message = 3, .affection = 20});
    player.openChat(0);
    player.tapPicture(affectionOffer);
    player.sayNo();
    player.answer(Reply::hurtful);
    player.tapEndFrame();
    player.sayYes();
    EXPECT_FALSE(Player::hasEnded(0));
}

TEST_F(Video, TheRewardOfTheTalkListDoesNotGoToAChatOpenedMeanwhile) {
    start({});
    player.openTab(Tab::talk);
    accept(speedOffer);
    player.openChat(0);
    finishVideo();
    EXPECT_EQ(Player::affection(0), 50);
    player.closeChat();
    EXPECT_TRUE(player.sees(Player::text("TALK_TAG_2")));
}

TEST_F(Video, TheRewardOfAClosedChatGoesToNobodyElse) {
    start({.message = 3, .affection = 20});
    player.openChat(0);
    accept(affectionOffer);
    player.closeChat();
    raise({"onAdsVideoReward"});
    player.openChat(2);
    finishVideo();
    EXPECT_EQ(Player::affection(2), 50);
    EXPECT_EQ(saved::lastVideoTime().load(), 0);
}

}  // namespace
}  // namespace testing_support
