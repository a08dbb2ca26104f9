/*
 * Drives the ads manager against a Java side that records the calls it receives, and checks which
 * network a request reaches under which conditions. The fixture is the running game and both ad
 * listeners at once, so one object starts the game, raises Java events and collects what the
 * listeners hear. A test calls start first, which ends with an empty call record, then uses the
 * manager and compares the recorded calls as text. Events raised in Java need a frame before a
 * listener hears them. The last test reads numeric settings from a loopback server instead of
 * watching calls.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioEngine.h"
#include "game/support/GameFixture.h"
#include "shell/Game.h"
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"
#include "support/LoopbackServer.h"
#include "support/Sound.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::DeviceLanguage;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

class AdNetworks : public testing::Test,
                   public GameFixture,
                   public AdsVideoListener,
                   public AdsInterstitialListener {
protected:
    // The language and the release answer are set before the game starts, so the launch already
    // sees them. Muted calls are still recorded, but the Java side does not play the ad's events
    // by itself. Without muting, a call such as showAdfurikunVideo would bring started, reward and
    // closed events of its own and disturb the state that a test sets up with raise.
    void start(DeviceLanguage language, bool china = false) {
        host.deviceFacts.language = language;
        java().answer("isChinaRelease", china ? "true" : "false");
        for (const char* show : {"showAdfurikunVideo", "showUnionVideo", "showAdmobInterstitial",
                                 "showImobile", "showUnionInterstitial"}) {
            java().mute(show);
        }
        startGame();
        frame();
        // Clearing after the first frame keeps the calls made by the launch out of the first
        // asked().
        java().clearCalls();
    }

    static AdsManager& ads() { return AdsManager::getInstance(); }

    /// What Java has been asked since the last time, apart from which release this is.
    Calls asked() {
        // The list is copied before the record is cleared, so a call returns what came since the
        // previous one, and a second call in a row returns an empty list. The release query is
        // removed from the copy, which frees the expectations from saying how often and where it
        // was asked.
        Calls calls = java().calls();
        std::erase(calls, "isChinaRelease()");
        java().clearCalls();
        return calls;
    }

    // An event waits in a queue until the next frame delivers it on the main thread. Without the
    // frame, a check right after the raise would still see the former state.
    void raise(const std::string& event) {
        java().raise(event);
        frame();
    }

    // The listener methods note their names without the "onAds" prefix, so a test can raise
    // "onAds" + kind + event and expect kind + event back.
    void onAdsVideoReady() override { heard.emplace_back("VideoReady"); }
    void onAdsVideoStarted() override { heard.emplace_back("VideoStarted"); }
    void onAdsVideoReward() override { heard.emplace_back("VideoReward"); }
    void onAdsVideoClosed() override { heard.emplace_back("VideoClosed"); }
    void onAdsVideoFailed() override { heard.emplace_back("VideoFailed"); }
    void onAdsInterstitialReady() override { heard.emplace_back("InterstitialReady"); }
    void onAdsInterstitialStarted() override { heard.emplace_back("InterstitialStarted"); }
    void onAdsInterstitialReward() override { heard.emplace_back("InterstitialReward"); }
    void onAdsInterstitialClosed() override { heard.emplace_back("InterstitialClosed"); }
    void onAdsInterstitialFailed() override { heard.emplace_back("InterstitialFailed"); }

    // Grows through the whole test unless the test clears it, so order and repetition both show.
    Calls heard;
};

TEST_F(AdNetworks, TheReleaseTheLanguageAndTheRouteChooseTheNetwork) {
    struct Case {
        DeviceLanguage language;
        bool china;
        int gender;
        Calls shown;
        // What gets through once a video and an interstitial have both started. Three requests are
        // made then: an unforced interstitial, a forced one and a video. One call comes out of
        // them in each row, and outside China it is the interstitial with true as its last
        // argument.
        Calls shownOverAnother;
    };
    // The shown lists follow the order of the requests: interstitial, video, route banner, opening
    // banner. The gender matters in the Japanese rows: 1 gives the spot ending in f and route
    // banner 0, while 0 gives the spot ending in m and route banner 1. The last row is Japanese as
    // well and still gets the Union and Mobvista calls, so the release outranks the language.
    for (const Case& with :
         std::vector<Case>{{DeviceLanguage::english,
                            false,
                            0,
                            {"showAdmobInterstitial(admob-interstitial, false)", "showAdfurikunVideo()",
                             "showAdmobBanner(0)", "showAdmobBanner(0)"},
                            {"showAdmobInterstitial(admob-interstitial, true)"}},
                           {DeviceLanguage::japanese,
                            false,
                            1,
                            {"showImobile(imobile-spot-f, false)", "showAdfurikunVideo()",
                             "showAdGenerationBanner(0)", "showAdGenerationBanner(1)"},
                            {"showImobile(imobile-spot-f, true)"}},
                           {DeviceLanguage::japanese,
                            false,
                            0,
                            {"showImobile(imobile-spot-m, false)", "showAdfurikunVideo()",
                             "showAdGenerationBanner(1)", "showAdGenerationBanner(1)"},
                            {"showImobile(imobile-spot-m, true)"}},
                           {DeviceLanguage::japanese,
                            true,
                            1,
                            {"showUnionInterstitial(false)", "showUnionVideo()",
                             "showMobvistaNativeBanner(3)", "showMobvistaNativeBanner(3)"},
                            {"showUnionVideo()"}}}) {
        // The previous row ends with both ads started and not closed. The unforced calls expected
        // below depend on this new start having dropped that state.
        start(with.language, with.china);
        Game::getInstance().gender = with.gender;
        ads().showInterstitial(false, false);
        ads().showVideo();
        ads().showRouteBanner();
        ads().showOpeningBanner();
        EXPECT_EQ(asked(), with.shown);

        // The shows above are muted, so these events are what puts the manager into the state of
        // an ad on screen.
        raise("onAdsInterstitialStarted");
        raise("onAdsVideoStarted");
        ads().showInterstitial(false, false);
        ads().showInterstitial(true, true);
        ads().showVideo();
        EXPECT_EQ(asked(), with.shownOverAnother);
    }
}

TEST_F(AdNetworks, OnlyTheUngatedNetworksAreAskedToShowAnAdOverAnother) {
    start(DeviceLanguage::english);
    raise("onAdsInterstitialStarted");
    raise("onAdsVideoStarted");
    // Seven interstitial requests, six of which take the force flag. showInterstitialNend has
    // none, and its call appears in neither of the two expected lists.
    const auto showInterstitials = [](bool force) {
        ads().showInterstitialAdfurikun("id", force);
        ads().showInterstitialNend();
        ads().showInterstitialVideoNend("spot", force);
        ads().showFullBoardNend("spot", force);
        ads().showInterstitialYomob(force);
        ads().showInterstitialUnion(force);
        ads().showInterstitialMintegral(force);
    };
    showInterstitials(false);
    ads().showVideoAdmob();
    ads().showVideoMintegral();
    ads().showVideoYomob();
    // Unforced, seven interstitials and three videos shrink to the two Yomob calls. The other
    // networks are held back in the manager, before Java is asked at all.
    EXPECT_THAT(asked(), ElementsAre("showYomobInterstitial(false)", "showYomobVideo()"));

    showInterstitials(true);
    EXPECT_THAT(asked(),
                ElementsAre("showAdfurikunInterstitial(id, true)", "showNendInterstitialVideo(spot, true)",
                            "showNendFullBoard(spot, true)", "showYomobInterstitial(true)",
                            "showUnionInterstitial(true)", "showMintegralInterstitial(true)"));
}

TEST_F(AdNetworks, ANewListenerHearsAtOnceOfTheFirstNetworkThatIsReady) {
    start(DeviceLanguage::english);
    // The five video networks are told to answer no, so the first round has to ask them one after
    // the other. The interstitial networks need no such answer, because the empty list of heard
    // events below shows that they are not ready to begin with.
    for (const std::string network : {"Adfurikun", "Admob", "Yomob", "Mintegral", "Union"}) {
        java().answer("is" + network + "VideoReady", "false");
    }
    ads().setAdsVideoListener(this);
    ads().setAdsInterstitialListener(this);
    // Setting a listener triggers the queries at once, without a frame. With nobody ready, the
    // search runs through 5 video and 8 interstitial queries in this order.
    EXPECT_THAT(asked(), ElementsAre("isAdfurikunVideoReady()", "isAdmobVideoReady()", "isYomobVideoReady()",
                                     "isMintegralVideoReady()", "isUnionVideoReady()",
                                     "isAdfurikunInterstitialReady()", "isAdmobInterstitialReady()",
                                     "isNendInterstitialVideoReady()", "isNendFullBoardReady()",
                                     "isImobileReady()", "isMintegralInterstitialReady()",
                                     "isYomobInterstitialReady()", "isUnionInterstitialReady()"));
    EXPECT_EQ(heard, Calls{});

    java().answer("isAdmobVideoReady", "true");
    java().answer("isAdfurikunInterstitialReady", "true");
    ads().setAdsVideoListener(nullptr);
    ads().setAdsVideoListener(this);
    ads().setAdsInterstitialListener(this);
    // The search stops at the first yes. Video costs two queries, Adfurikun's no and Admob's yes,
    // and the interstitial costs one, which makes three. The null listener set in between adds
    // none.
    EXPECT_EQ(asked().size(), 3);
    EXPECT_THAT(heard, ElementsAre("VideoReady", "InterstitialReady"));
}

TEST_F(AdNetworks, EventsReachTheListenersAndSilenceTheGameUntilTheAdHasClosed) {
    start(DeviceLanguage::english);
    auto& sounds = engine::AudioEngine::getInstance();
    // The loopback lets the test hear the game's own output. The hum has a level of 0.5, so a
    // reading above 0.4 means that the game is audible.
    sounds.useLoopback(sampleRate);
    sounds.play(dataFolder.write("hum.wav", staircaseWav({0.5F})), true, 1);
    ads().setAdsVideoListener(this);
    ads().setAdsInterstitialListener(this);

    for (const std::string kind : {"Video", "Interstitial"}) {
        // The rows build on one another, so their order counts. The two flags are not opposites: a
        // failure ends the interruption but leaves the game silent, and the closing event after it
        // brings the sound back.
        for (const auto& [event, interrupting, audible] :
             std::vector<std::tuple<std::string, bool, bool>>{{"Ready", false, true},
                                                              {"Started", true, false},
                                                              {"Reward", true, false},
                                                              {"Closed", false, true},
                                                              {"Started", true, false},
                                                              {"Failed", false, false},
                                                              {"Closed", false, true}}) {
            SCOPED_TRACE(kind + event);
            heard.clear();
            raise("onAds" + kind + event);
            // The list was cleared just before, so this also proves that an event is heard once
            // and by no second method.
            EXPECT_THAT(heard, ElementsAre(kind + event));
            EXPECT_EQ(ads().isInterrupting(), interrupting);
            EXPECT_EQ(listen(0.1) > 0.4, audible);
        }
    }
}

TEST_F(AdNetworks, HidingTheBannersForNowKeepsWhichAreWanted) {
    start(DeviceLanguage::english);
    // Identifier 1 exists at two networks, identifier 2 at one, and 9 at none.
    ads().createBannerUnion(1, "unit", {});
    ads().createBannerMintegral(1, "unit", {});
    ads().createBannerMintegral(2, "unit", {});
    java().clearCalls();

    // Identifier 1 goes to Union, although Mintegral has a banner 1 too, and 9 leads to no call.
    // Hiding 2 by its number also takes back the wish to see it, which shows in the next step.
    for (const int id : {1, 2, 9}) ads().showBanner(id);
    ads().hideBanner(2);
    EXPECT_THAT(asked(),
                ElementsAre("showUnionBanner(1)", "showMintegralBanner(2)", "hideMintegralBanner(2)"));

    // An int names a single banner, while a bool addresses them together, so the argument's type
    // decides what happens. With false the wishes are kept: four hide calls go out, but only
    // banner 1 returns, because 2 had been hidden by number.
    ads().hideBanner(false);
    ads().showBanner(false);
    EXPECT_THAT(asked(), ElementsAre("hideAdmobBanner(0)", "hideUnionBanner(1)", "hideMintegralBanner(1)",
                                     "hideMintegralBanner(2)", "showUnionBanner(1)"));

    // With true the wishes are forgotten as well, so the show that follows has nothing to bring
    // back.
    ads().hideBanner(true);
    java().clearCalls();
    ads().showBanner(false);
    EXPECT_EQ(asked(), Calls{});
}

TEST_F(AdNetworks, FetchedSettingsFallBackMemberByMember) {
    start(DeviceLanguage::english);
    LoopbackServer server(LoopbackServer::Scheme::http);
    using Settings = std::tuple<int, int, float>;
    // The rows run against one manager and depend on their order. The first sets 70 and 2, where 2
    // becomes 120, and the missing imobile gives 50. The 404 and the array change nothing, so
    // those values stay. In the last row the text "9" gives 50 rather than the earlier 70, the
    // valid 30 is taken, and the huge interval comes out as 420 instead of sixty times itself.
    for (const auto& [reply, expected] : std::vector<std::pair<LoopbackServer::Reply, Settings>>{
             {{R"({"nend": 70, "adfuriInterval": 2})"}, {70, 50, 120}},
             {{.body = R"({"nend": 1})", .status = 404}, {70, 50, 120}},
             {{"[1]"}, {70, 50, 120}},
             {{R"({"nend": "9", "imobile": 30, "adfuriInterval": 2000000000})"}, {50, 30, 420}}}) {
        server.serve("/settings", reply);
        ads().setInterstitialRatio(server.url("/settings"));
        ads().setVideoAdfurikunNativeReloadTime(server.url("/settings"));
        // Both requests read the same reply and finish later, so the getters are meaningful only
        // after this.
        settleRequests(*this);
        EXPECT_EQ(Settings(ads().getNendRatio(), ads().getImobileRatio(), ads().getNativeVideoReloadTime()),
                  expected)
            << reply.body;
    }
}

}  // namespace
}  // namespace testing_support
