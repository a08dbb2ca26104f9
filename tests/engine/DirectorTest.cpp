/*
 * Drives the director on a Stage and checks scene changes, transitions, notices, the order of work
 * in a frame, and its dealings with the host. Scenes, buttons and callbacks write to one shared
 * list of events, and the tests compare that list or the colour of single pixels. A requested
 * scene change takes effect with a later frame, so the tests ask first and then move time on with
 * frame() or wait().
 */
#include <thread>

#include "engine/Stage.h"
#include "engine/ui/Notice.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class NotingScene : public Scene {
public:
    // The scene keeps a reference to the list and writes to it on leaving too, so the list must
    // outlive the scene.
    NotingScene(std::string name, std::vector<std::string>& events)
        : name_(std::move(name)), events_(events) {}

protected:
    void onEnter() override { events_.push_back(name_ + " enters"); }
    void onExit() override { events_.push_back(name_ + " leaves"); }

private:
    std::string name_;
    std::vector<std::string>& events_;
};

class DirectorTest : public Stage {
protected:
    // The first scene has entered before a test begins, and its event is cleared so that the lists
    // start empty.
    DirectorTest() {
        director().runScene(sceneOf("first", "red.png"));
        frame();
        events.clear();
    }
    ~DirectorTest() override { quit(); }

    std::shared_ptr<Scene> sceneOf(const std::string& name, const std::string& picture) {
        auto made = std::make_shared<NotingScene>(name, events);
        // Scaled up until it covers even the corner pixels that the tests read.
        add<Sprite>(*made, {200, 300}, picture)->setScale(8);
        return made;
    }
};

TEST_F(DirectorTest, AReplacedSceneLeavesWhenTheTransitionHasEnded) {
    // A weak pointer, so that the test itself does not keep the old scene alive.
    const std::weak_ptr first = director().runningScene();
    director().runScene(sceneOf("second", "blue.png"), {Transition::Kind::slideInFromRight, 1});
    EXPECT_THAT(events, IsEmpty());

    // The first frame starts the transition. After a quarter of the second the new scene has moved
    // in by 100 of 400, which puts its edge at 300, between the two pixels read.
    frame();
    frame(0.25s);
    EXPECT_THAT(events, ElementsAre("second enters"));
    EXPECT_EQ(colorAt(290, 300), red);
    EXPECT_EQ(colorAt(310, 300), blue);

    frame(0.75s);
    EXPECT_THAT(events, ElementsAre("second enters", "first leaves"));
    EXPECT_TRUE(first.expired());
}

TEST_F(DirectorTest, AFadeGoesThroughBlack) {
    director().runScene(sceneOf("second", "blue.png"), {Transition::Kind::fade, 1});
    frame();
    EXPECT_EQ(colorAt(9, 9), red);
    frame(0.5s);
    EXPECT_EQ(colorAt(9, 9), black);
    frame(0.5s);
    EXPECT_EQ(colorAt(9, 9), blue);
}

TEST_F(DirectorTest, APushPausesTheSceneAndAPopResumesIt) {
    scene().runAction(act::sequence({act::delay(1), note("first acts")}));
    frame();
    director().pushScene(sceneOf("second", "blue.png"), {Transition::Kind::slideInFromRight, 0.1F});
    wait(5s);
    director().popScene();
    wait(0.5s);
    // In a push the old scene leaves before the new one enters, the reverse of a replacement.
    EXPECT_THAT(events, ElementsAre("first leaves", "second enters", "second leaves", "first enters"));
    // The five seconds under the other scene do not count towards the delay of 1; the 0.5 and 0.6
    // after the pop complete it.
    wait(0.6s);
    EXPECT_EQ(events.back(), "first acts");
}

TEST_F(DirectorTest, NoTouchIsDeliveredFromTheRequestToTheEndOfTheTransition) {
    addButton(scene(), {50, 50}, "old button");
    auto second = std::make_shared<Scene>();
    addButton(*second, {50, 50}, "new button");

    touch(TouchPhase::began, {50, 50});
    director().runScene(second, {Transition::Kind::fade, 1});
    // The finger went down before the request, yet lifting it no longer taps the old button.
    touch(TouchPhase::ended, {50, 50});
    tap({50, 50});
    wait(1s);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("first leaves", "new button"));
}

TEST_F(DirectorTest, ANoticeStaysOverEverySceneAndTakesEveryTouchUntilItIsClosed) {
    // Shows whether the back key gets through to the scene below the notice.
    struct BackKeyNoter : Node {
        explicit BackKeyNoter(std::vector<std::string>& events) : events(events) { setKeysEnabled(true); }
        void onKeyReleased(Key /*key*/) override { events.emplace_back("back"); }
        std::vector<std::string>& events;
    };
    addButton(scene(), {200, 300}, "old button");
    auto second = std::make_shared<Scene>();
    addButton(*second, {200, 300}, "new button");
    second->addChild(std::make_shared<BackKeyNoter>(events));

    touch(TouchPhase::began, {200, 300});
    director().showNotice(makeNotice("Something happened", "And this is what."));
    touch(TouchPhase::ended, {200, 300});
    tap({200, 300});
    // The scene changes beneath the open notice, which then still takes the tap and the key that
    // follow.
    director().runScene(second);
    frame();
    tap({200, 300});
    pressBack();
    EXPECT_TRUE(sees("And this is what."));
    EXPECT_NE(colorAt(200, 300), red) << "the notice lies over the scene";

    tapText(noticeButtonCaption);
    EXPECT_FALSE(director().showsNotice());
    tap({200, 300});
    pressBack();
    // One tap and one key in the list: those made while the notice was open never reached a scene.
    EXPECT_THAT(events, ElementsAre("first leaves", "new button", "back"));
}

TEST_F(DirectorTest, AFrameRunsPostedWorkInOrderBeforeItsTimers) {
    scene().schedule("timer", [this](float) { events.emplace_back("timer"); }, {.repeats = 0});
    std::jthread([this] {
        // The join makes sure that both are posted before the frame. The timer was scheduled
        // earlier and still runs after them.
        for (const char* name : {"one", "two"}) post([this, name] { events.emplace_back(name); });
    }).join();
    frame();
    EXPECT_THAT(events, ElementsAre("one", "two", "timer"));
}

TEST_F(DirectorTest, WithoutAnimationOnlyPostedWorkRuns) {
    drawsFrames = true;
    addButton(scene(), {50, 50}, "button")->runAction(note("action"));
    scheduler().schedule("timer", [this](float) { events.emplace_back("timer"); }, {.repeats = 0});
    post([this] { events.emplace_back("posted"); });
    const auto drawn = director().framesDrawn();

    director().stopAnimation();
    tap({50, 50});
    // The tap, the timer and the action are all held back. After the restart the last two run,
    // while the tap is not made up for.
    EXPECT_THAT(events, ElementsAre("posted"));
    EXPECT_EQ(director().framesDrawn(), drawn);

    director().startAnimation();
    frame();
    EXPECT_THAT(events, ElementsAre("posted", "timer", "action"));
    EXPECT_EQ(director().framesDrawn(), drawn + 1);
}

TEST_F(DirectorTest, ThePolicyDecidesWhichSideFillsTheFrame) {
    director().setDesignResolution({200, 200}, ResolutionPolicy::fixedWidth);
    // The frame is 400 by 600. A width of 200 makes the factor 2 and the height 300; a touch at
    // {100, 100} from the top left becomes {50, 300 - 50}.
    EXPECT_EQ(director().visibleSize(), (Size{200, 300}));
    EXPECT_EQ(director().toWorld({100, 100}), (Point{50, 250}));
    director().setDesignResolution({200, 150}, ResolutionPolicy::fixedHeight);
    // A height of 150 makes the factor 4, which leaves 400 / 4 = 100 across.
    EXPECT_EQ(director().visibleSize(), (Size{100, 150}));
}

TEST_F(DirectorTest, ACaptureThatCannotBeWrittenReportsSo) {
    // Empty until the callback runs, so a missing call is told apart from a reported failure.
    std::optional<bool> succeeded;
    director().captureScreen("no/such/folder.png",
                             [&](bool result, const std::string&) { succeeded = result; });
    frame();
    EXPECT_EQ(succeeded, false);
}

TEST_F(DirectorTest, OnlyWebAndMailAddressesAreOpened) {
    // The scheme may be in capitals, but a space before it or a line break after the address is
    // enough for a refusal. What passes reaches the host unchanged.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "http://a.example/\n",
                            " http://a", "HTTPS://a.example/$(x)", "mailto:a@b.example"}) {
        openUrl(url);
    }
    EXPECT_THAT(host.openedUrls, ElementsAre("HTTPS://a.example/$(x)", "mailto:a@b.example"));
}

}  // namespace
}  // namespace testing_support
