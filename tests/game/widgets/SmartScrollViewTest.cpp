/*
 * Checks dragging, coasting, bouncing and zooming in a scroll view through simulated fingers. The
 * fixture opens a view of 200 onto content of 400 with the offset at -100, the middle of the range
 * from -200 to 0 that the content may take at zoom 1. Tests move the fingers, let frames pass and
 * then compare the content offset, the zoom or the area that a colour covers on screen.
 */
#include "services/widgets/SmartScrollView.h"

#include "engine/Stage.h"
#include "engine/text/Label.h"

namespace testing_support {
namespace {

using namespace engine;
using tessaroune::SmartScrollView;
using Direction = ZoomView::Direction;

/// A view of 200 x 200 in the middle of the stage, onto content of 400 x 400.
class SmartScrollViewTest : public Stage {
protected:
    SmartScrollViewTest() {
        view->setPosition({100, 200});
        view->setContainerSize({400, 400});
        view->setContentOffset({-100, -100});
        scene().addChild(view);
    }

    /// Puts a finger down and moves it just far enough to start a drag.
    void startDrag() {
        // The distance is about 11.3 points. The move that starts a drag does not shift the
        // content, so tests count their offsets from the middle.
        touch(TouchPhase::began, middle - Point{8, 8});
        touch(TouchPhase::moved, middle);
    }

    void pinch(float from, float to) {
        touch(TouchPhase::began, middle - Point{from, 0}, 0);
        touch(TouchPhase::began, middle + Point{from, 0}, 1);
        // The fingers move one after the other and are lifted where they stopped, so the zoom ends
        // at the ratio of to and from, unless a limit holds it.
        for (const auto phase : {TouchPhase::moved, TouchPhase::ended}) {
            touch(phase, middle - Point{to, 0}, 0);
            touch(phase, middle + Point{to, 0}, 1);
        }
    }

    static constexpr Point middle{200, 300};
    std::shared_ptr<SmartScrollView> view = SmartScrollView::create();
};

TEST_F(SmartScrollViewTest, ADragStartsBeyondAThresholdWithoutAJumpAndCancelsAClick) {
    addButton(*view, {200, 200}, "click");
    tap(middle);
    touch(TouchPhase::began, middle);
    // The move to 8 starts the drag without shifting anything. The next one shifts the content by
    // its own step alone, from 8, 0 to 10, -5, which is 2, -5.
    for (const float x : {3.0F, 6.0F, 8.0F}) touch(TouchPhase::moved, middle + Point{x, 0});
    EXPECT_EQ(view->contentOffset(), (Point{-100, -100}));
    touch(TouchPhase::moved, middle + Point{10, -5});
    EXPECT_EQ(view->contentOffset(), (Point{-98, -105}));
    touch(TouchPhase::ended, middle + Point{10, -5});
    // The one click comes from the tap at the start; the touch that became a drag adds none.
    EXPECT_THAT(events, testing::ElementsAre("click"));
}

TEST_F(SmartScrollViewTest, ADragIsDampedOutsideTheCentredRange) {
    struct Case {
        Direction direction;
        float zoom;
        Point offset;
        Point moved;
    };
    // Inside the range a step of 20 counts in full, outside it becomes 7. At zoom 1.5 the content
    // measures 600 and grows about its centre, so the range widens to -300 up to 100: 90 is still
    // inside, 110 is not. With both directions free and both offsets outside, x alone moves.
    for (const Case& c :
         {Case{Direction::vertical, 1, {-100, -100}, {0, 20}},
          Case{Direction::vertical, 1, {-100, 10}, {0, 7}},
          Case{Direction::horizontal, 1, {-210, -100}, {7, 0}}, Case{Direction::both, 1, {10, 10}, {7, 0}},
          Case{Direction::both, 1.5F, {90, -290}, {20, 20}},
          Case{Direction::both, 1.5F, {110, -310}, {7, 0}}}) {
        view->setDirection(c.direction);
        view->setZoomScale(c.zoom);
        view->setContentOffset(c.offset);
        startDrag();
        touch(TouchPhase::moved, middle + Point{20, 20});
        EXPECT_EQ(view->contentOffset() - c.offset, c.moved);
        // Ends this drag, so that the next case starts with no finger down.
        touch(TouchPhase::cancelled, middle);
    }
}

TEST_F(SmartScrollViewTest, CoastsSlowerEachFrameUntilItRestsOrIsCaught) {
    // The last step before the release is 4 points, and it sets the speed at which the content
    // coasts.
    const auto flickByFour = [this] {
        view->setContentOffset({-100, -100});
        startDrag();
        touch(TouchPhase::moved, middle + Point{4, 0});
        touch(TouchPhase::ended, middle + Point{4, 0});
    };
    flickByFour();
    // Two seconds leave room for the 28 frames, as the first second alone is run in 60. The
    // content rests near -35, short of the limit 0, so no bounce interferes.
    wait(2s);
    // The step falls to 1 in 28 frames.
    EXPECT_NEAR(view->contentOffset().x, -96 + 4 * (1 - std::pow(0.95, 28)) / 0.05, 0.01);

    flickByFour();
    const Point caught = view->contentOffset();
    // A finger put down stops the content where it is, and lifting it does not set it going again.
    tap(middle);
    wait(2s);
    EXPECT_EQ(view->contentOffset(), caught);
}

TEST_F(SmartScrollViewTest, OvershootsByAFifthOfTheViewAndReturnsUnlessBounceIsOff) {
    float farthest = 0;
    view->setScrollListener(
        [&](ZoomView& sender) { farthest = std::max(farthest, sender.contentOffset().x); });
    for (const bool bounces : {true, false}) {
        // Starts just below the limit, so that without bounce a result of 0 proves that the
        // content got there.
        farthest = -1;
        view->setBounces(bounces);
        view->setContentOffset({-100, -100});
        flick(middle, middle + Point{96, 0});
        wait(2s);
        // A fifth of the view is 40 points, and the last step may carry the content a little
        // beyond that, hence 40 to 50.
        EXPECT_NEAR(farthest, bounces ? 45 : 0, bounces ? 5 : 0);
        EXPECT_EQ(view->contentOffset(), (Point{0, -100}));
    }
}

TEST_F(SmartScrollViewTest, AnInterruptedDragLeavesTheViewUsable) {
    for (const bool hides : {true, false}) {
        startDrag();
        // The offset 30 lies beyond the limit 0. The view is then taken away before the finger
        // lifts, yet it has to return to 0 once it is shown again.
        view->setContentOffset({30, -100});
        hides ? view->setVisible(false) : view->removeFromParent();
        touch(TouchPhase::ended, middle);
        view->setVisible(true);
        scene().addChild(view);
        wait(1s);
        EXPECT_EQ(view->contentOffset(), (Point{0, -100}));
        startDrag();
        touch(TouchPhase::moved, middle - Point{20, 0});
        EXPECT_EQ(view->contentOffset(), (Point{-20, -100}));
        touch(TouchPhase::cancelled, middle);
    }
}

TEST_F(SmartScrollViewTest, ShowsAContainerThatItIsGivenFromItsBottomLeftCorner) {
    const auto picture = add<Sprite>(scene(), {300, 500}, "red.png");
    scene().addChild(SmartScrollView::create({60, 80}, picture));
    EXPECT_EQ(areaOf(red), (Rect{0, 0, 60, 80}));
    drag({50, 70}, {-150, -130});
    wait(1s);
    // The drag asks for 200 points each way but stops at the view's size less that of the picture:
    // 60 - 100 = -40 and 80 - 100 = -20.
    EXPECT_EQ(picture->position(), (Point{-40, -20}));
}

TEST_F(SmartScrollViewTest, APinchZoomsAboutItsMiddleWithinTheLimits) {
    add<Sprite>(*view, {200, 200}, "blue.png")->setScale(4);
    add<Sprite>(*view, {200, 200}, "red.png");
    add<Label>(*view, {200, 200}, "拡大 zoom", regularFont, 20.0F);

    pinch(50, 60);
    EXPECT_NEAR(view->zoomScale(), 1.2, 0.001);
    // The fingers spread to 4.5 times their distance, which would give a zoom of 5.4; it settles
    // at the limit of 1.5, where the red picture of 100 measures 150.
    pinch(20, 90);
    wait(1s);
    EXPECT_EQ(areaOf(red), (Rect{125, 225, 150, 150}));
    EXPECT_EQ(areaOf(blue), (Rect{100, 200, 200, 200}));
    EXPECT_EQ(view->maxContainerOffset(), (Point{100, 100}));
    EXPECT_EQ(view->minContainerOffset(), (Point{-300, -300}));
    saveScreenshot("zoomed-view");

    // Unlimited, this would give 1.5 * 5 / 90, or about 0.08.
    pinch(90, 5);
    EXPECT_EQ(view->zoomScale(), 0.5F);
}

}  // namespace
}  // namespace testing_support
