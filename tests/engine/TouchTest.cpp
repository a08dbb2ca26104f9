/*
 * Checks which node gets a touch, what becomes of a press that is interrupted, and how scroll and
 * page views share touches with the buttons inside them. The tests send touches, taps, drags,
 * flicks and wheel turns at scene positions; listeners add names to `events`, whose order is then
 * compared. Nodes added later lie on top, so the order of the `add` calls is part of each test.
 * Buttons are centred on their position: one at (50, 50) covers 0 to 100 both ways.
 */
#include "engine/Stage.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using TouchTest = Stage;

TEST_F(TouchTest, TheTopmostButtonSwallowsAndSpritesTakeNothing) {
    addButton(scene(), {100, 100}, "below");
    addButton(scene(), {150, 100}, "above");
    add<Sprite>(scene(), {125, 100}, "blue.png");
    // Both buttons and the sprite cover this point. The next one, x = 80, lies under the sprite
    // and "below" but left of "above", which starts at 100.
    tap({125, 100});
    tap({80, 100});
    EXPECT_THAT(events, ElementsAre("above", "below"));
}

TEST_F(TouchTest, AnInvisibleBlackoutBlocksUntilItsParentIsHidden) {
    addButton(scene(), {50, 50}, "button");
    auto dialog = add<Node>(scene(), {});
    auto blackout = add<Button>(*dialog, {200, 300}, "dot.png");
    // Stretches the single pixel over the whole 400 x 600 scene.
    blackout->setScale({400, 600});
    blackout->setOpacity(0);

    touch(TouchPhase::began, {50, 50});
    // While pressed, a button without a second picture must change neither its size nor its
    // picture.
    EXPECT_EQ(blackout->scale(), (Point{400, 600}));
    EXPECT_EQ(pictureOf(*blackout), "dot.png");
    touch(TouchPhase::ended, {50, 50});
    EXPECT_THAT(events, IsEmpty());

    dialog->setVisible(false);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("button"));
}

TEST_F(TouchTest, OneButtonIsPressedAtATime) {
    auto first = addButton(scene(), {50, 50}, "first");
    auto second = addButton(scene(), {250, 50}, "second");
    touch(TouchPhase::began, {50, 50}, 0);
    touch(TouchPhase::began, {250, 50}, 1);
    EXPECT_EQ(pictureOf(*first), "green.png");
    EXPECT_EQ(pictureOf(*second), "red.png");
    touch(TouchPhase::ended, {50, 50}, 0);
    // The second finger lifts after the first press is over, but its own press was never accepted,
    // so it gives no click.
    touch(TouchPhase::ended, {250, 50}, 1);
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(TouchTest, AnInterruptedPressGivesNoClickAndLeavesNothingStuck) {
    const std::vector<std::function<void(Button&)>> interruptions{
        [](Button& button) { button.removeFromParent(); },
        [](Button& button) { button.setVisible(false); },
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) {
            // The button moves away from under the finger, which then lifts outside it.
            button.setPosition({50, 300});
        },
        [this](Button&) {
            touch(TouchPhase::cancelled, {50, 50});
        },
    };
    addButton(scene(), {250, 50}, "other");
    for (const auto& interrupt : interruptions) {
        auto button = addButton(scene(), {50, 50}, "interrupted");
        touch(TouchPhase::began, {50, 50});
        interrupt(*button);
        touch(TouchPhase::ended, {50, 50});
        // A press left behind would keep this other button from being clicked.
        tap({250, 50});
        // Taking the list also empties it for the next interruption.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("other"));
        button->removeFromParent();
    }
}

TEST_F(TouchTest, ADisabledButtonShowsItsPictureOrTheNormalOneAndLetsTouchesPass) {
    addButton(scene(), {50, 50}, "beneath");
    // Without a disabled picture the button falls back to its normal one, green here. Buttons of
    // earlier rounds stay in the scene, so the second tap passes through two disabled ones.
    for (const auto& [disabled, shown] : {std::pair{"blue.png", blue}, {"", green}}) {
        add<Button>(scene(), {50, 50}, "green.png", "red.png", disabled)->setEnabled(false);
        EXPECT_EQ(colorAt(50, 50), shown);
        tap({50, 50});
    }
    EXPECT_THAT(events, ElementsAre("beneath", "beneath"));
}

TEST_F(TouchTest, AFingerLiftedDuringAPopThatCannotHappenLeavesNoButtonPressed) {
    const auto button = addButton(scene(), {50, 50}, "button");
    touch(TouchPhase::began, {50, 50});
    // The pop is asked for between press and lift. As the scene stays, the lift must still reach
    // the button.
    director().popScene();
    touch(TouchPhase::ended, {50, 50});
    EXPECT_EQ(button->state(), Widget::State::normal);
}

TEST_F(TouchTest, LiftingAndCancellingAreDifferentEvents) {
    scene().addTouchListener({.began = [](const Touch&) { return true; },
                              .ended = [this](const Touch&) { events.emplace_back("ended"); },
                              .cancelled = [this](const Touch&) { events.emplace_back("cancelled"); }});
    tap({5, 5});
    touch(TouchPhase::began, {5, 5});
    // Leaving for the background cancels the finger that is still down.
    engine().enterBackground();
    EXPECT_THAT(events, ElementsAre("ended", "cancelled"));
}

/// A 400 x 300 view from y = 100 onto content 1000 high.
class ScrollTest : public Stage {
protected:
    ScrollTest() {
        view->setContentSize({400, 300});
        view->setInnerSize({400, 1000});
    }
    ~ScrollTest() override { view.reset(); }

    // Declared before `view` and so added first, which puts the button underneath. It covers y =
    // 150 to 250, inside the view's 100 to 400.
    std::shared_ptr<Button> beneath = addButton(scene(), {300, 200}, "beneath");
    std::shared_ptr<ScrollView> view = add<ScrollView>(scene(), {0, 100});
};

TEST_F(ScrollTest, KeepsItsDistanceFromTheTopAndStaysInRange) {
    // The top of the content is at view height minus content height, 300 - 1000 = -700; the bottom
    // is at 0.
    EXPECT_EQ(view->offset(), -700);
    view->setTouchEnabled(false);
    view->setOffset(-650);
    view->setInnerSize({400, 2000});
    // The view was 50 below the top (-650 against -700). The new top is 300 - 2000 = -1700, and 50
    // below it is -1650.
    EXPECT_EQ(view->offset(), -1650);

    view->setOffset(50);
    EXPECT_EQ(view->offset(), 0);
    view->setOffset(-9000);
    EXPECT_EQ(view->offset(), -1700);

    // The content can't be smaller than the view, so the view's own size is used.
    view->setInnerSize({10, 10});
    EXPECT_EQ(view->innerSize(), (Size{400, 300}));
}

TEST_F(ScrollTest, ResizingTheViewMovesNoChildAndKeepsTheContent) {
    view->setOffset(-100);
    auto child = add<Sprite>(*view, {50, 200}, "red.png");
    const Rect before = child->worldBounds();
    // The offset stays at -100, still within the new range of -850 to 0, so the child keeps its
    // place on the screen.
    view->setContentSize({400, 150});
    EXPECT_EQ(child->worldBounds(), before);
    EXPECT_EQ(view->innerSize(), (Size{400, 1000}));

    view->removeAllChildren();
    EXPECT_EQ(child->parent(), nullptr);
    // Removing the children must leave the view's inner container in place, or a row added
    // afterwards would not show.
    EXPECT_TRUE(add<Sprite>(*view, {50, 200}, "red.png")->isShown());
}

TEST_F(ScrollTest, ClipsDrawingAndTouches) {
    // Its centre is at 700 - 700 + 100 = 100 on the screen, the view's lower edge, so only y = 100
    // to 150 shows.
    addButton(*view, {50, 700}, "row");  // Half of it lies below the view.
    EXPECT_EQ(colorAt(50, 120), red);
    EXPECT_EQ(colorAt(50, 80), black);
    tap({50, 80});
    tap({50, 120});
    EXPECT_THAT(events, ElementsAre("row"));
}

TEST_F(ScrollTest, ADragFromAButtonScrollsAndCancelsTheClick) {
    addButton(*view, {50, 800}, "row");
    // The row's centre is at 800 - 700 + 100 = 200, so the drag starts on it. Moving 100 up turns
    // the offset from -700 to -600, and the wait shows that a slow drag doesn't coast on.
    drag({50, 200}, {50, 300});
    wait(1s);
    EXPECT_EQ(view->offset(), -600);
    EXPECT_THAT(events, IsEmpty());

    // The row has moved along to y = 300. Five units are too few for a drag, so this is still a
    // click.
    drag({50, 300}, {50, 305});
    EXPECT_THAT(events, ElementsAre("row"));
}

TEST_F(ScrollTest, EmptySpaceLetsATouchThroughUnlessTheViewSwallows) {
    view->addTouchListener({.began = [this](const Touch&) {
        events.emplace_back("listener");
        return true;
    }});
    // While it swallows, the view keeps the touch from the button beneath and doesn't tell its
    // listener either.
    tap({300, 200});
    EXPECT_THAT(events, IsEmpty());

    view->setSwallowsTouches(false);
    tap({300, 200});
    EXPECT_THAT(events, ElementsAre("listener", "beneath"));
}

TEST_F(ScrollTest, AFlickCoastsAndComesToRest) {
    flick({50, 150}, {50, 250});
    const float released = view->offset();
    wait(3s);
    const float rested = view->offset();
    EXPECT_GT(rested, released + 100);
    wait(1s);
    // Compared exactly, so a coast that only slows down without ever ending would fail.
    EXPECT_EQ(view->offset(), rested);
}

TEST_F(ScrollTest, TheWheelScrollsOverRowsButNotThroughACover) {
    addButton(*view, {50, 800}, "row");
    addButton(scene(), {200, 300}, "cover");
    // The cover isn't part of the view, so the wheel must not reach past it. A row inside the view
    // lets the wheel through to its parent.
    director().wheel({200, 300}, -1);
    EXPECT_EQ(view->offset(), -700);
    director().wheel({50, 200}, -1);
    EXPECT_GT(view->offset(), -700);
}

TEST_F(TouchTest, ASwipeTurnsAPageAndAShortDragDoesNot) {
    auto pages = add<PageView>(scene(), {}, Size{400, 600});
    for (const char* name : {"first", "second"}) {
        auto page = std::make_shared<Layout>(Size{400, 600});
        // Six times 100 x 100 covers the whole page, so each drag below starts on a button and
        // must not click it.
        addButton(*page, {200, 300}, name)->setScale(6);
        pages->addPage(page);
    }
    pages->setPageTurnListener(
        [this](PageView& view) { events.push_back(std::to_string(view.currentPage())); });

    // The listener reports after each drag, also when the page stays: 60 units fall back to page
    // 0, 200 turn to page 1, and 200 more find no further page.
    for (const float distance : {-60.0F, -200.0F, -200.0F}) {
        drag({350, 300}, {350 + distance, 300});
        wait(0.5s);
    }
    tap({10, 300});
    // Half as far as the drags above, but quick enough to turn back to page 0.
    flick({100, 300}, {200, 300});
    wait(0.5s);
    tap({390, 300});
    EXPECT_THAT(events, ElementsAre("0", "1", "1", "second", "0", "first"));
}

}  // namespace
}  // namespace testing_support
