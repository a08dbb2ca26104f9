/*
 * Checks how a button reacts to presses, long presses and touches on transparent pixels. The
 * fixture puts one button at a known point and has its three listeners write to a shared event
 * list, so each test compares that list with the order of events it expects. Time passes in frames
 * of 400 ms, long enough for a handful of them to outlast a long press.
 */
#include "services/widgets/SmartButton.h"

#include "engine/Stage.h"

namespace testing_support {
namespace {

using namespace engine;
using tessaroune::SmartButton;
using testing::ElementsAre;
using testing::IsEmpty;

class SmartButtonTest : public Stage {
protected:
    SmartButtonTest() {
        button->setPosition(middle);
        button->setClickListener([this](Widget&) { events.emplace_back("click"); });
        button->addLongPressEventOnceListener([this](SmartButton&) { events.emplace_back("once"); });
        button->addLongPressEventListener([this](SmartButton&) { events.emplace_back("repeat"); });
        scene().addChild(button);
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) frame(400ms);
    }

    static constexpr Point middle{100, 100};
    std::shared_ptr<SmartButton> button = SmartButton::create("red.png");
};

TEST_F(SmartButtonTest, ChildrenGrowWhilePressedAndStopTheirActions) {
    auto icon = add<Sprite>(*button, {}, "dot.png");
    // Left running, this action would bring the icon to scale 5 within a second. The two seconds
    // of frames after the release show that the press has stopped it for good.
    icon->runAction(act::scaleTo(1, 5));
    touch(TouchPhase::began, middle);
    EXPECT_FLOAT_EQ(icon->scale().x, 1.1F);
    touch(TouchPhase::ended, middle);
    runFrames(5);
    EXPECT_EQ(icon->scale().x, 1);
    EXPECT_THAT(events, ElementsAre("click"));

    touch(TouchPhase::began, middle);
    // Disabling the button in mid-press has to undo the growth too, and must not count as a click.
    button->setEnabled(false);
    runFrames(5);
    EXPECT_EQ(icon->scale().x, 1);
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(SmartButtonTest, EachLongPressFiresOnceAFrameAfterItsTimeAndThenRepeats) {
    for (int press = 0; press < 2; ++press) {
        events.clear();
        touch(TouchPhase::began, middle);
        // These three frames make 1.2 seconds without an event. Of the next three, the first
        // brings "once" and the other two "repeat"; the release still brings its click, and the
        // frames after it add nothing.
        runFrames(3);
        EXPECT_THAT(events, IsEmpty());
        runFrames(3);
        touch(TouchPhase::ended, middle);
        runFrames(3);
        EXPECT_THAT(events, ElementsAre("once", "repeat", "repeat", "click"));
    }
}

TEST_F(SmartButtonTest, NothingRepeatsWhenTheLongPressDisablesTheButton) {
    button->setLongPressTriggerTime(0);
    // With this listener in place, neither the "once" nor the "repeat" of the constructor's
    // listeners may be heard.
    button->addLongPressEventOnceListener([](SmartButton& sender) { sender.setEnabled(false); });
    touch(TouchPhase::began, middle);
    runFrames(3);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SmartButtonTest, TransparentPixelsLetATouchThroughAndBlackOnesDoNot) {
    Image picture(100, 100, black);
    // Clears the top left quarter, as rows count from the top. The button spans 50 to 150 both
    // ways, so the point 75, 125 falls into that quarter.
    for (int y = 0; y < 50; ++y) std::fill_n(&picture.at(0, y), 50, Color{255, 255, 255, 0});
    savePng(picture, assets / "notched.png");
    const Point topLeft{75, 125};

    button->setPressIgnoreTransparent(true);
    button->setNormalPicture("notched.png");
    button->setPressIgnoreTransparent(true);
    // Asking again for what is already on does not read the new picture; the mask changes with the
    // explicit load below.
    EXPECT_TRUE(button->hitTest(topLeft)) << "still the first picture's mask";
    button->loadNormalTransparentInfoFromFile();
    EXPECT_FALSE(button->hitTest(topLeft));
    button->setPressIgnoreTransparent(false);
    EXPECT_TRUE(button->hitTest(topLeft));

    button->setPressIgnoreTransparent(true);
    // The first tap falls through the clear quarter and the last misses the button, which leaves
    // two clicks.
    for (const Point at : {topLeft, Point{125, 125}, Point{75, 75}, Point{300, 75}}) tap(at);
    EXPECT_THAT(events, ElementsAre("click", "click"));
    // Points far outside take the answer of the nearest corner: clear at the top left, black at
    // the bottom right.
    EXPECT_TRUE(button->isTransparentAtPoint({-1e20F, 1e20F}));
    EXPECT_FALSE(button->isTransparentAtPoint({1e20F, -1e20F}));

    auto empty = SmartButton::create();
    empty->setPressIgnoreTransparent(true);
    EXPECT_FALSE(empty->isTransparentAtPoint({0, 0}));
}

}  // namespace
}  // namespace testing_support
