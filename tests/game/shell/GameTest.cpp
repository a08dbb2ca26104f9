/*
 * Drives the Game singleton through its public calls and checks what comes out at the other end:
 * calls recorded on the Java side, requests to plugins, opened pages, and events that reach a
 * listener. What a start depends on, such as the frame size, the release configuration and the
 * device language, is set before the fixture starts the game. One strict mock stands behind the
 * five listener interfaces, so an event that arrives without having been expected fails the test;
 * that is how the tests prove that an event went nowhere.
 */
#include "shell/Game.h"

#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "game/support/RecordingPlugins.h"
#include "services/DataManager.h"
#include "shell/dialogManager.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using engine::DeviceLanguage;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::InSequence;

// One object for the five interfaces, so that a single sequence can order calls across them, as
// when an event moves from the common listener to the game center listener.
struct Listeners : CommonListener,
                   SocialShareListener,
                   GameCenterListener,
                   StoreReviewListener,
                   dialogListener {
    using Text = const std::string&;

    virtual ~Listeners() = default;
    MOCK_METHOD(void, onCommonEvent, (Text, Text), (override));
    MOCK_METHOD(void, onShareSuccess, (), (override));
    MOCK_METHOD(void, onShareFailure, (), (override));
    MOCK_METHOD(void, onConnectionStatusChanged, (int), (override));
    MOCK_METHOD(void, onScoreSubmitted, (Text, std::int64_t, bool, bool, bool), (override));
    MOCK_METHOD(void, onMyScore, (Text, int, int, std::int64_t), (override));
    MOCK_METHOD(void, onRank, (Text, int), (override));
    MOCK_METHOD(void, onIncrementalAchievementUnlocked, (Text), (override));
    MOCK_METHOD(void, onIncrementalAchievementStep, (Text, int), (override));
    MOCK_METHOD(void, onAchievementUnlocked, (Text, bool), (override));
    MOCK_METHOD(void, onReviewRated, (), (override));
    MOCK_METHOD(void, onReviewDeclined, (), (override));
    MOCK_METHOD(void, onClickYes, (), (override));
    MOCK_METHOD(void, onClickNo, (), (override));
};

struct GameObject : testing::Test, GameFixture {
    // Strict, so silence is checked too: a call without a matching expectation is a failure, not a
    // warning.
    testing::StrictMock<Listeners> listener;

    static Game& game() { return Game::getInstance(); }

    /// The calls of a set-up, without the questions and without those that every release begins with.
    std::vector<std::string> adSetUp() {
        // The frame comes before java(), which takes over the size of its first call. 1280 by 2400
        // gives a design of 640 by 1200, the numbers that the expected calls end in.
        host.frameSize = {1280, 2400};
        java();
        startGame();
        game().init();
        auto calls = java().calls();
        // Questions are dropped because how often the game asks them is no part of the set-up that
        // is compared.
        std::erase_if(
            calls, [](const std::string& call) { return call.starts_with("is") || call.starts_with("get"); });
        const std::vector<std::string> common{
            "initLoadingIndicator()", "initGameShare()",
            "setGameShareInfo(Content, " + config.socialPage + ", #Quillmoor, share.png)",
            "initAdGeneration()"};
        // Both ranges are walked together until they differ. If the calls begin with the four
        // common ones, `missing` is at the end of `common` and `rest` points at the first call of
        // the particular release.
        const auto [missing, rest] = std::ranges::mismatch(common, calls);
        // The message is evaluated only when the check fails because of a differing or absent
        // call, so a passing check does not dereference the end iterator.
        EXPECT_EQ(missing, common.end()) << *missing;
        return {rest, calls.end()};
    }
};

const std::string screenAndFrame = "640.0, 1200.0, 1280.0, 2400.0";
// The tail that the expected banner calls share, from the sizes to the closing bracket; it follows
// directly after the banner's identifier.
const std::string banner = "320.0, 50.0, 320.0, 50.0, " + screenAndFrame + ", false)";

// The language is Japanese on purpose: the China flag of the release must win over the language of
// the device.
TEST_F(GameObject, SetsUpTheAdsOfChina) {
    config.chinaRelease = true;
    host.deviceFacts.language = DeviceLanguage::japanese;
    EXPECT_THAT(
        adSetUp(),
        ElementsAre("initMobvista(mobvista-key, mobvista-app, mobvista-unit, 4, 320.0, 0.0, 640.0, 58.0, " +
                        screenAndFrame + ")",
                    "changeNativePos(0, 0.0)", "changeNativePos(1, 100.0)", "changeNativePos(2, 200.0)",
                    "changeNativePos(3, 1152.0)", "initUnion(union-app)",
                    "createUnionInterstitialVideo(union-interstitial)", "createUnionVideo(union-video)"));
}

TEST_F(GameObject, SetsUpTheAdsOfJapan) {
    host.deviceFacts.language = DeviceLanguage::japanese;
    EXPECT_THAT(adSetUp(),
                ElementsAre("createAdGenerationBanner(0, adgeneration-0, " + banner,
                            "createAdGenerationBanner(1, adgeneration-1, " + banner,
                            "initImobile(imobile-publisher, imobile-media)",
                            "createImobile(imobile-spot-f, false)", "createImobile(imobile-spot-m, false)",
                            "initAID(aid-app)", "initAdfurikun()", "createAdfurikunVideo(adfurikun-app)"));
}

// Neither the China flag nor the language is touched here, so this covers the branch that is left
// when the other two do not apply.
TEST_F(GameObject, SetsUpTheAdsOfEverywhereElse) {
    EXPECT_THAT(adSetUp(), ElementsAre("initAdmob(admob-app)", "createAdmobBanner(0, admob-banner, " + banner,
                                       "createAdmobInterstitial(admob-interstitial, false)",
                                       "initAdfurikun()", "createAdfurikunVideo(adfurikun-app)"));
}

// The expected sizes keep the shape of the frame. For 1080 by 1920 the design is 640 wide and 1920
// * 640 / 1080 = 1137.8 high; for 1920 by 1080 it is 960 high and 1920 * 960 / 1080 = 1706.7 wide.
TEST_F(GameObject, FitsTheDesignToTheFrame) {
    struct Case {
        engine::Size frame;
        engine::Size screen;
        bool tall;
    };
    // The first three frames are all 9:16 and must count as tall in spite of rounding. 900 by 1598
    // is two pixels short of that shape, gives 1136.4, and must not.
    for (const auto& [frameSize, screen, tall] : std::vector<Case>{
             {{1080, 1920}, {640, 1137.8F}, true},
             {{900, 1600}, {640, 1137.8F}, true},
             {{432, 768}, {640, 1137.8F}, true},
             {{900, 1598}, {640, 1136.4F}, false},
             {{1536, 2048}, {720, 960}, false},
             {{500, 500}, {960, 960}, false},
             {{1200, 1000}, {640, 533.3F}, false},
             {{1920, 1080}, {1706.7F, 960}, false},
         }) {
        // Names the failing case by its frame width, which differs from row to row.
        SCOPED_TRACE(frameSize.width);
        host.frameSize = frameSize;
        // The design size is worked out during set-up, so each frame needs a start of its own.
        startGame();
        // Half a unit absorbs the rounding of the table, yet still tells 1136.4 from 1137.8.
        EXPECT_NEAR(Game::SCREEN_SIZE.width, screen.width, 0.5);
        EXPECT_NEAR(Game::SCREEN_SIZE.height, screen.height, 0.5);
        EXPECT_NEAR(Game::SCREEN_CENTER.y, screen.height / 2, 0.5);
        EXPECT_EQ(Game::isTallScreenSize(), tall);
    }
}

// The language changes while the stage is running and no restart follows, so getLanguage has to
// ask the device on each call. Of the two Chinese languages only the traditional one gives "cn";
// the simplified one gives "en".
TEST_F(GameObject, NamesTheDeviceLanguageForTheMakersPages) {
    startStage();
    for (const auto& [language, code] : {std::pair{DeviceLanguage::japanese, "ja"},
                                         {DeviceLanguage::traditionalChinese, "cn"},
                                         {DeviceLanguage::simplifiedChinese, "en"}}) {
        host.deviceFacts.language = language;
        EXPECT_EQ(Game::getLanguage(), code);
    }
}

TEST_F(GameObject, LoadsTheSaveAndSurvivesADamagedOne) {
    // Restarts on the same save and returns what Game made of it, so a stored value is seen only
    // by way of a fresh load.
    const auto loaded = [&] {
        startGame();
        return std::tuple{game().gender, game().contectNum, game().mySelectLanguage};
    };
    // The parameters are generic so that text can be stored where a number belongs, which is how
    // the damaged save is made.
    const auto store = [](auto gender, auto arrived, auto language) {
        DataManager::getInstance().saveData("gender", gender);
        DataManager::getInstance().saveData("contectNum", arrived);
        DataManager::getInstance().saveData("mySelectLanguage", language);
    };
    // Nothing has been stored yet, so these are the defaults.
    EXPECT_EQ(loaded(), std::tuple(1, 1, Language::japanese));
    store(0, 7, 3);
    EXPECT_EQ(loaded(), std::tuple(0, 7, Language::english));
    // Numbers out of range are not treated alike: gender 2 and language 4 fall back to their
    // defaults, while 11 contacts are cut to the highest count, 10.
    store(2, 11, 4);
    EXPECT_EQ(loaded(), std::tuple(1, 10, Language::japanese));
    // Text that is no number, empty or not, gives the default.
    store("", "x", "");
    EXPECT_EQ(loaded(), std::tuple(1, 1, Language::japanese));
}

TEST_F(GameObject, ShowsAPendingInterstitialOnceAfterASecond) {
    java();
    startGame();
    // Returns the total shown so far, not the number shown by this step, because the recorded
    // calls are not cleared in between.
    const auto shownAfter = [&](float seconds) {
        game().imobileWithDelate(seconds);
        return java().calls("showAdmobInterstitial").size();
    };
    // Time that passes with nothing pending must not count towards the delay, or the next step
    // would show at once.
    EXPECT_EQ(shownAfter(5), 0U);
    game().interstitialPending = true;
    // Exactly one second is not enough; the further tenth of a second below takes the sum past it.
    EXPECT_EQ(shownAfter(1), 0U);
    EXPECT_EQ(shownAfter(0.1F), 1U);
    // The total stays at 1 although five more seconds pass, so showing has used up the pending
    // request.
    EXPECT_EQ(shownAfter(5), 1U);
}

TEST_F(GameObject, HandsACommonEventToTheFirstListenerThatItSuits) {
    java();
    startGame();
    // An event raised in Java reaches the game only in the next frame, hence the frame before the
    // next listener is set.
    const auto raise = [&](const std::string& key, const std::string& value) {
        java().raiseCommon(key, value);
        frame();
    };
    // The key contains the marks of two kinds of event, so the listeners that are set decide who
    // gets it.
    const std::string both = "GameShare GameCenter_Rank";
    const InSequence inOrder;
    EXPECT_CALL(listener, onCommonEvent(both, "1"));
    EXPECT_CALL(listener, onRank(both, 12));
    EXPECT_CALL(listener, onShareSuccess());
    EXPECT_CALL(listener, onShareFailure());
    EXPECT_CALL(listener, onCommonEvent("other", ""));

    // With no listener set the event is dropped. Each listener added below then takes precedence
    // over the earlier ones: game center before common, share before game center.
    raise(both, "1");
    game().setCommonListener(&listener);
    raise(both, "1");
    game().setGameCenterListener(&listener);
    raise(both, "12");
    game().setSocialShareListener(&listener);
    raise(both, "1");
    // The share listener takes "1" as success. "10" must count as a failure, which shows that the
    // whole value is compared and not just its beginning.
    raise(both, "10");
    // A key without either mark still goes to the common listener, although the other two are set.
    raise("other", "");
}

TEST_F(GameObject, AsksThePluginsAndSignsInFirstWhereItMust) {
    startGame();
    // Without a Java side and before plugins are installed, signing in must have no effect and
    // must not crash.
    game().signInGameCenter();
    EXPECT_FALSE(game().isSignedInGameCenter() || game().isLoggedInFacebook()) << "on a desktop";

    auto& plugins = RecordingPlugins::install();
    // While signed out, the four requests are each replaced by a sign-in, giving four times
    // "signIn true". In the second round the same calls go through. The plugins stay signed in for
    // the rest of the test.
    for (const bool signedIn : {false, true}) {
        plugins.signedIn = signedIn;
        game().getLeaderboardScore("weekly", 1, 0);
        game().showLeaderboard("weekly", false);
        // With the flag set the name is not passed on, so the expected request ends after the
        // space.
        game().showLeaderboard("weekly", true);
        game().showAchievements();
    }
    // Larger than 32 bits can hold, so a narrowing on the way to the plugin would show in the
    // recorded request.
    game().postLeaderboardScore("weekly", 9'000'000'000);
    game().getLeaderboardRanking("weekly");
    game().unlockAchievement("first");
    game().incrementAchievement("many", 3);
    game().signOutGameCenter();
    game().logInFacebook();
    game().logOutFacebook();
    game().showReview(true);
    game().showSignificantEventReview(false);

    EXPECT_THAT(plugins.requests,
                ElementsAreArray({"signIn true", "signIn true", "signIn true", "signIn true",
                                  "requestOwnScore weekly 1 0", "showLeaderboard weekly", "showLeaderboard ",
                                  "showAchievements", "submitScore weekly 9000000000",
                                  "requestScoresAroundPlayer weekly 2 2 1", "unlockAchievement first",
                                  "addAchievementSteps many 3", "signOut", "logIn", "logOut",
                                  "showReviewPrompt true", "reportSignificantEvent false"}));
    EXPECT_EQ(game().getGameCenterAccountId(), "player 1");
    EXPECT_EQ(game().getGameCenterAccountInfo("name"), "the name");
}

TEST_F(GameObject, PassesOnWhatGameServicesReportOnceSomebodyListens) {
    startGame();
    const InSequence inOrder;
    EXPECT_CALL(listener, onConnectionStatusChanged(1000));
    EXPECT_CALL(listener, onScoreSubmitted("weekly", 40, true, false, true));
    EXPECT_CALL(listener, onMyScore("weekly", 1, 2, 40));
    EXPECT_CALL(listener, onIncrementalAchievementStep("many", -2));
    EXPECT_CALL(listener, onIncrementalAchievementUnlocked("many"));
    EXPECT_CALL(listener, onAchievementUnlocked("first", true));
    // The identifier is the board's name behind a fixed prefix. Two calls are expected from the
    // whole list of score texts below, and as the mock is strict, no other rank may arrive.
    EXPECT_CALL(listener, onRank("GameCenter_Rank_weekly", 3)).Times(2);

    engine::GameServicesListener& reports = game();
    // The first round runs without a listener and must leave no trace, so the expectations are met
    // by the second round alone.
    for (GameCenterListener* listening : std::vector<GameCenterListener*>{nullptr, &listener}) {
        game().setGameCenterListener(listening);
        reports.onConnectionStatusChanged(1000);
        reports.onScoreSubmitted("weekly", 40, true, false, true);
        reports.onMyScore("weekly", 1, 2, 40);
        // The fraction is cut towards zero: -2.9 steps are passed on as -2.
        reports.onIncrementalAchievementStep("many", -2.9);
        reports.onIncrementalAchievementUnlocked("many");
        reports.onAchievementUnlocked("first", true);
        // Nine score texts, of which exactly two may come through as rank 3. Among the rest are a
        // number far beyond the range of int, an empty list, an entry that is no object, and text
        // that breaks off.
        for (const char* scores :
             {R"([{"rank": 3}])", R"([{"rank": 3.9}])", R"([{"rank": "3"}])", R"([{"rank": 1e30}])",
              R"([{"rank": 3}, {"rank": 4}])", R"({"rank": 3})", "[]", "[3]", "[{"}) {
            reports.onPlayerCenteredScores("weekly", 2, 2, scores);
        }
    }

    // The connection state is kept even when nobody listens: status 1000 has left the flag on, and
    // 1002 turns it off.
    game().setGameCenterListener(nullptr);
    EXPECT_TRUE(game().gameServicesAvailable);
    reports.onConnectionStatusChanged(1002);
    EXPECT_FALSE(game().gameServicesAvailable);
}

TEST_F(GameObject, AReviewOpensTheStorePageAndCountsAsRated) {
    java();
    startGame();
    // Set after startGame, so the listener belongs to the Game that is running.
    game().setStoreReviewListener(&listener);
    const InSequence inOrder;
    EXPECT_CALL(listener, onReviewRated());
    EXPECT_CALL(listener, onReviewDeclined()).Times(2);

    game().review();
    EXPECT_THAT(host.openedUrls,
                ElementsAre("https://store.example/store/apps/details?id=com.quillmoor.tessaroune"));
    // These three callbacks together may report exactly two declines, and no further rating.
    game().onDisplayAlert();
    game().onRemindLater();
    game().onDeclineToRate();
}

TEST_F(GameObject, TheDialogRelayReachesOnlyTheListenerOfTheMoment) {
    startStage();
    dialogManager& relay = dialogManager::getInstance();
    const InSequence inOrder;
    EXPECT_CALL(listener, onClickNo());
    EXPECT_CALL(listener, onClickYes());

    // The relay has no listener yet, so this click is lost. It is not kept for the one set in the
    // next line, whose first event is the No.
    relay.onClickYes();
    relay.setdialogListener(&listener);
    relay.onClickNo();
    relay.onClickYes();
    // A null listener detaches the old one; a call to it after this would be one too many for the
    // strict mock.
    relay.setdialogListener(nullptr);
    relay.onClickNo();
}

}  // namespace
}  // namespace tessaroune
