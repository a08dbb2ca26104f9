/*
 * Exercises the bridge between the game and its Java side in both directions: calls that return
 * values, and events that Java raises. The fixture starts a bare stage without Java, and a test
 * that needs it calls java() first, which also gives access to recorded calls, prepared answers
 * and failures. Events are queued until a frame delivers them, in order and on the main thread, to
 * the callbacks set at that moment. When a call cannot be made or fails, the bridge logs it and
 * returns a neutral value, so the game goes on.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/java/Jni.h"
#include "game/support/GameFixture.h"
#include "shell/bridge/CommonFunction.h"
#include "shell/bridge/JavaOptions.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct JavaBridge : testing::Test, GameFixture {
    std::vector<std::string> heard;

    JavaBridge() { startStage(); }
    static CommonFunction& bridge() { return CommonFunction::getInstance(); }

    // Must be called on the main thread, because the thread that runs it is the one the callbacks
    // are checked against. Each callback holds its own copy of its line and of the thread, so it
    // outlives this call, but it writes to the fixture. The events are listed in the order of the
    // members of AdCallbacks.
    AdCallbacks listenAs(const std::string& kind) {
        const auto note = [&](const char* event) {
            return [this, line = kind + event, main = std::this_thread::get_id()] {
                EXPECT_EQ(std::this_thread::get_id(), main);
                heard.push_back(line);
            };
        };
        return {note("Ready"), note("Started"), note("Reward"), note("Closed"), note("Failed")};
    }

    void listenToCommonEvents() {
        bridge().setCommonCallback(
            [this](const auto& key, const auto& value) { heard.push_back(key + '=' + value); });
    }

    // What the bridge returns when Java gives no answer: false, an empty text and zero, but true
    // for the two notification calls.
    static void expectNeutralResults() {
        EXPECT_FALSE(bridge().isAdfurikunVideoReady());
        EXPECT_EQ(bridge().getPackageName(), "");
        EXPECT_EQ(bridge().getCurrentTime(), 0);
        EXPECT_TRUE(bridge().checkNotificationsPermission());
        EXPECT_TRUE(bridge().registerNotifications());
    }
};

TEST_F(JavaBridge, PlaysOnWithoutJavaAfterOneLogLine) {
    expectNeutralResults();
    EXPECT_THAT(logLines(), IsEmpty());

    // Whether or not this process has a JVM already, there is no such class.
    const engine::java::Machine machine({.library = "/nowhere/libjvm.so", .mainClass = "no/Such"});
    // Seven calls go out after the failed start of Java, yet they share a single log line.
    expectNeutralResults();
    listenToCommonEvents();
    bridge().changeNativePos(0, 1);
    EXPECT_THAT(logLines(), ElementsAre(testing::StartsWith("going on without Java: ")));
}

TEST_F(JavaBridge, AFailedCallIsLoggedAndSpoilsNoOther) {
    const std::vector failing{"isAdfurikunVideoReady",        "getPackageName",        "getCurrentTime",
                              "checkNotificationsPermission", "registerNotifications", "changeNativePos"};
    for (const char* method : failing) java().fail(method);
    expectNeutralResults();
    bridge().changeNativePos(0, 1);
    // Unlike a missing Java side, a failing method is logged for each call: five from the neutral
    // results and one from changeNativePos.
    EXPECT_EQ(logLines().size(), failing.size());
    EXPECT_TRUE(hasLogged("getPackageName failed: java.lang.IllegalStateException: made to fail"));

    engine::java::ClassScope scope(engine::java::environment(), javaClassName);
    // The last argument is the value returned if the call fails. JNI allows hardly any call while
    // an exception is pending, so the version read next also shows that the exception was cleared.
    EXPECT_EQ(scope.callStatic("noSuchMethod", {}, 7), engine::java::Value(7));
    EXPECT_EQ(bridge().getPackageVersion(), JavaSide::version);
}

TEST_F(JavaBridge, WithoutTheJavaSingletonOnlyStaticMethodsAreReached) {
    java().answer("getInstance", "null");
    expectNeutralResults();
    bridge().changeNativePos(1, 100);
    // The instance methods have no object to run on and are not recorded. The static one arrives,
    // with its second argument as a floating-point number.
    EXPECT_THAT(java().calls(), ElementsAre("changeNativePos(1, 100.0)"));
}

TEST_F(JavaBridge, TextsCrossWhole) {
    // JNI's own string format encodes characters beyond the basic plane and embedded zeros
    // differently from UTF-8. The emoji here and the zero byte below would come out changed if
    // that format were passed on.
    java().answer("getModelName", "é語😀");
    EXPECT_EQ(bridge().getModelName(), "é語😀");
    java().answer("getModelName", "null");
    EXPECT_EQ(bridge().getModelName(), "");

    listenToCommonEvents();
    java().raiseCommon("🌸", "a\0b"s);
    // The first two bytes of a three-byte character, cut off. Each becomes a replacement
    // character, and the null value arrives as an empty text.
    java().raiseCommon("cut \xE8\xAA", "null");
    frame();
    EXPECT_THAT(heard, ElementsAre("🌸=a\0b"s, "cut \uFFFD\uFFFD="));
}

TEST_F(JavaBridge, CallsLeaveNoReferencesBehind) {
    // A reference left over keeps its string alive, and these would fill the heap twice.
    const std::string large(50'000, 'x');
    java();
    // A thousand passes send fifty million characters. A native thread that does not return to
    // Java keeps its local references until they are released, so the bridge has to release them
    // after each call.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(bridge().isAdfurikunVideoReady() && !bridge().isAppInstalled(large));
    EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(JavaBridge, EventsArriveOnTheMainThreadInOrder) {
    java();
    bridge().setAdsInterstitialCallback(listenAs("onAdsInterstitial"));
    bridge().setAdsVideoCallback(listenAs("onAdsVideo"));

    std::vector<std::string> raised;
    for (const char* event : {"Failed", "Ready", "Started", "Reward", "Closed"}) {
        // emplace_back returns the stored text, so the event is appended in place and the same
        // text is both raised and kept for the comparison.
        for (const char* kind : {"onAdsVideo", "onAdsInterstitial"})
            java().raise(raised.emplace_back(kind) += event);
    }
    // Raising alone calls nobody. The frame then delivers both kinds in the order in which they
    // were raised, mixed as they are.
    EXPECT_THAT(heard, IsEmpty());
    frame();
    EXPECT_EQ(heard, raised);
}

TEST_F(JavaBridge, AnEventGoesToTheCallbackSetAtItsDelivery) {
    java();
    bridge().setAdsVideoCallback(listenAs("former"));
    listenToCommonEvents();
    java().raise("onAdsVideoReward");
    java().raiseCommon("key", "value");

    // Both events are already waiting when the callbacks change. The video event goes to the new
    // callback, and the common one is dropped because there is no longer anyone to take it.
    bridge().setAdsVideoCallback(listenAs("latter"));
    bridge().setCommonCallback(nullptr);
    frame();
    EXPECT_THAT(heard, ElementsAre("latterReward"));

    quit();
    // This event is raised after the stage has ended, and the start of a new stage must not hand
    // it to the old listener.
    java().raise("onAdsVideoReward");
    startStage();
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(JavaBridge, AVideoPaysOutAtOnceAndAnInterstitialShowsNothing) {
    java();
    bridge().setAdsInterstitialCallback(listenAs("interstitial"));
    bridge().setAdsVideoCallback(listenAs(""));
    ASSERT_TRUE(bridge().isAdfurikunVideoReady() && bridge().isUnionVideoReady());

    bridge().showAdfurikunVideo();
    bridge().showAdmobInterstitial("unit", false);
    bridge().showUnionVideo();
    frame();
    // The video callbacks have an empty prefix, so anything from the interstitial would stand out
    // by its own.
    EXPECT_THAT(heard, ElementsAre("Started", "Reward", "Closed", "Started", "Reward", "Closed"));
}

TEST_F(JavaBridge, SharesAndMailsThroughTheMailProgram) {
    java();
    listenToCommonEvents();
    // The mail program runs on its own, so the result has to be waited for. The counter expects
    // one more run per call, which means that this must follow each mail exactly once. It returns
    // an empty list if the run does not come in time.
    auto nextMail = [&, count = 0U]() mutable {
        ++count;
        return waitUntil([&] { return java().runsOf("xdg-email").size() == count; })
                   ? java().runsOf("xdg-email").back()
                   : std::vector<std::string>();
    };

    // The text looks like shell commands but arrives as one unchanged argument, and the empty
    // subject leaves out its option.
    bridge().showGameShareMail("help@maker.example", "", "$(exit 1); 'ハナ' 😀");
    EXPECT_THAT(nextMail(),
                ElementsAre("--utf8", "--body", "$(exit 1); 'ハナ' 😀", "mailto:help@maker.example"));

    // The full path is attached as it is, although it contains a space.
    const std::string screenshot = dataFolder.write("cap screen.png", "pixels");
    bridge().setGameShareInfo("Title", "Look", "https://game.example", screenshot, 100);
    bridge().showGameShare();
    EXPECT_THAT(nextMail(), ElementsAre("--utf8", "--subject", "Title", "--body",
                                        "Look\nhttps://game.example", "--attach", screenshot));

    // With four arguments there is no title, so the game's name becomes the subject, and the bare
    // file name is looked up among the artworks.
    bridge().setGameShareInfo("Look", "https://game.example", "#Tag", "share.png");
    bridge().showGameShare();
    EXPECT_THAT(nextMail(),
                ElementsAre("--utf8", "--subject", "Tessaroune", "--body", "Look\nhttps://game.example\n#Tag",
                            "--attach", (assets / "artworks/share.png").string()));
    // Three mails but two events: the direct mail reports nothing. The third event, after the
    // program has been broken, carries 0.
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));

    java().breakProgram("xdg-email");
    bridge().showGameShare();
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("GameShare=1", "GameShare=1", "GameShare=0"));
}

TEST_F(JavaBridge, AMissingProgramIsLoggedAsAFailure) {
    java();
    engine::java::ClassScope recorder(engine::java::environment(), "com/quillmoor/gameengine/Recorder");
    testing::internal::CaptureStderr();
    // The fallback is true, so the false expected below can only come from Java's own answer.
    // Capturing begins before the call because the failure is written to the error output.
    const auto succeeded = recorder.callStatic("runs", {"no-such-program"s}, true);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no-such-program"));
    EXPECT_EQ(succeeded, engine::java::Value(false));
}

TEST_F(JavaBridge, OpensWebSitesAndNothingElse) {
    java();
    bridge().showWebSite("file:///etc/passwd");
    bridge().showWebSite("https://game.example/?a=1&b=2");
    ASSERT_TRUE(waitUntil([&] { return !java().runsOf("xdg-open").empty(); }));
    // The file address was asked for first and leaves no run of its own. The web address stays a
    // single argument, with its & intact.
    EXPECT_THAT(java().runsOf("xdg-open"), ElementsAre(ElementsAre("https://game.example/?a=1&b=2")));
}

TEST(JavaSideFacts, FollowTheReleaseAndTheFrame) {
    for (const bool other : {false, true}) {
        // Built anew in each round, because the release and the frame size must be set before Java
        // and the stage start. Both facts change together: 640 by 960 is no tablet, and 768 by
        // 1024 is one.
        GameFixture game;
        game.config.chinaRelease = other;
        game.host.frameSize = other ? engine::Size{768, 1024} : engine::Size{640, 960};
        game.java();
        game.startStage();

        CommonFunction& bridge = CommonFunction::getInstance();
        EXPECT_EQ(bridge.isChinaRelease(), other);
        EXPECT_EQ(bridge.isTablet(), other);
        EXPECT_NE(bridge.getOSVersion(), "");
        EXPECT_NE(bridge.getModelName(), "");
        // The time is in seconds since the Unix epoch, and the tolerance of 60 absorbs the delay
        // between the two readings.
        EXPECT_NEAR(static_cast<double>(bridge.getCurrentTime()), static_cast<double>(std::time(nullptr)),
                    60);
    }
}

}  // namespace
}  // namespace tessaroune
