/*
 * Checks the node tree, what it draws and the actions it runs, by building small scenes and
 * stepping time with frame and wait. Colours are read at points of the frame, with y up; the red
 * and blue pictures measure 100 by 100, so an unscaled sprite reaches 50 to each side of its
 * position. Callbacks leave their names in events, in the order in which they ran. Where a test
 * asks whether a node has been freed it holds only a weak pointer, since a shared one would keep
 * the node alive.
 */
#include "engine/Stage.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using NodeTest = Stage;

TEST_F(NodeTest, AChildIsPlacedFromItsParentsBottomLeftCornerWithYUp) {
    auto parent = add<Sprite>(scene(), {200, 200}, "red.png");
    parent->setScale(2);
    // The parent spans 100 to 300, so its inner point (100, 100), doubled by its scale, lies at
    // (300, 300). The child's own scale of 0.5 cancels the doubling: it is 100 wide and spans 250
    // to 350.
    auto child = add<Sprite>(*parent, {100, 100}, "blue.png");
    child->setScale(0.5F);

    EXPECT_EQ(parent->contentSize(), (Size{100, 100}));
    EXPECT_EQ(parent->worldBounds(), (Rect{100, 100, 200, 200}));
    EXPECT_EQ(child->worldBounds(), (Rect{250, 250, 100, 100}));
    EXPECT_EQ(colorAt(110, 110), red);
    EXPECT_EQ(colorAt(340, 340), blue);
    EXPECT_EQ(colorAt(340, 110), black);
}

TEST_F(NodeTest, DrawsByZOrderAndThenInTheOrderOfAdding) {
    const auto addAt = [](const char* picture, Point at, int z) {
        auto sprite = std::make_shared<Sprite>(picture);
        sprite->setPosition(at);
        scene().addChild(sprite, z);
    };
    // Red comes first but has the highest z, so it covers green at 125. Green and blue share a z,
    // so at 175 the later one, blue, wins.
    addAt("red.png", {100, 100}, 2);
    addAt("green.png", {150, 100}, 1);
    addAt("blue.png", {200, 100}, 1);

    EXPECT_EQ(colorAt(125, 100), red);
    EXPECT_EQ(colorAt(175, 100), blue);
}

TEST_F(NodeTest, RemovingChildrenEndsTheirWorkAndLeavesTheParents) {
    auto parent = add<Node>(scene(), {});
    parent->runAction(act::sequence({act::delay(1), note("parent")}));
    add<Node>(*parent, {})->runAction(act::sequence({act::delay(1), note("child")}));
    add<Node>(*parent, {})
        ->schedule("timer", [this](float) { events.emplace_back("timer"); }, {.interval = 1});
    const std::weak_ptr button = addButton(*parent, {50, 50}, "button");
    frame();

    // Only the children go: the parent's own action still reaches its note, while the child's
    // action, the timer and the button stay silent.
    parent->removeAllChildren();
    EXPECT_TRUE(button.expired());
    tap({50, 50});
    wait(2s);
    EXPECT_THAT(events, ElementsAre("parent"));
}

TEST_F(NodeTest, ACallBackMayRemoveItsOwnAncestor) {
    using Start = std::function<void(Button&, std::function<void()>)>;
    const std::vector<Start> ways{
        [](Button& node, auto work) { node.setClickListener([work](Widget&) { work(); }); },
        [](Button& node, auto work) { node.runAction(act::call(work)); },
        [](Button& node, auto work) { node.schedule("once", [work](float) { work(); }); },
    };
    for (const Start& start : ways) {
        const std::weak_ptr parent = add<Node>(scene(), {});
        const std::weak_ptr child = addButton(*parent.lock(), {50, 50}, "");
        bool bothLived = false;
        // The locked pointer lasts only for this call, so by the time of the tap the scene alone
        // keeps the nodes alive. The removal inside the callback therefore drops the last outside
        // owner, and both nodes must still live until the callback returns.
        start(*child.lock(), [&] {
            parent.lock()->removeFromParent();
            bothLived = !parent.expired() && !child.expired();
        });
        tap({50, 50});
        EXPECT_TRUE(bothLived);
        EXPECT_TRUE(parent.expired() && child.expired());
    }
}

TEST_F(NodeTest, ATreeThatIsRemovedWhileItEntersDoesNotRunOn) {
    struct Deserter : Node {
        void onEnter() override { parent()->removeFromParent(); }
    };
    const auto root = std::make_shared<Node>();
    // The deserter enters before its sibling and takes their common root away in the middle of
    // entering, so the sibling's action must not run in the next frame.
    add<Deserter>(*root, {});
    add<Node>(*root, {})->runAction(note("sibling acts"));
    scene().addChild(root);
    frame();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(NodeTest, AMissingPictureGivesAnEmptyNodeAndOneLogLine) {
    allowsMissingPictures = true;
    auto sprite = add<Sprite>(scene(), {50, 50}, "nowhere.png");
    // Asks for the same missing picture a second time, which must not add a second log line.
    add<Button>(*sprite, {}, "nowhere.png");

    EXPECT_EQ(sprite->contentSize(), Size{});
    EXPECT_EQ(colorAt(50, 50), black);
    EXPECT_THAT(logLines(), ElementsAre("missing picture: nowhere.png"));
}

TEST_F(NodeTest, AProgressBarFillsFromTheBottom) {
    // The bar reaches from 0 to 100, so 30 per cent ends at y 30, between the two points read.
    add<ProgressBar>(scene(), {50, 50}, "red.png")->setPercentage(30);
    EXPECT_EQ(colorAt(50, 28), red);
    EXPECT_EQ(colorAt(50, 32), black);
}

TEST_F(NodeTest, ANineSliceSpriteKeepsItsCorners) {
    Image framed(30, 30, red);
    // Fills the 5 by 5 block in the top left corner: i % 5 is the column and i / 5 the row.
    for (int i = 0; i < 25; ++i) framed.at(i % 5, i / 5) = blue;
    add<NineSliceSprite>(scene(), {150, 50}, std::make_shared<Picture>(framed))->setContentSize({300, 100});

    // The corner stays 5 pixels each way, so blue ends before x 7 and above y 92. Plain stretching
    // from 30 by 30 to 300 by 100 would make it 50 wide and about 17 high.
    EXPECT_EQ(colorAt(3, 96), blue);
    EXPECT_EQ(colorAt(7, 96), red);
    EXPECT_EQ(colorAt(3, 92), red);
    EXPECT_EQ(colorAt(298, 1), red);
}

TEST_F(NodeTest, OnlyAVisibleChangeIsDrawn) {
    drawsFrames = true;
    auto shown = add<Sprite>(scene(), {50, 50}, "red.png");
    auto hidden = add<Node>(scene(), {});
    hidden->setVisible(false);
    frame();
    const auto drawn = director().framesDrawn();

    // Setting the same position and picture, waiting, and moving something under a hidden node all
    // leave the picture as it was, so two seconds pass without a draw.
    shown->setPosition({50, 50});
    shown->setPicture("red.png");
    shown->runAction(act::delay(5));
    add<Sprite>(*hidden, {}, "blue.png")->runAction(act::moveTo(1, {9, 9}));
    wait(2s);
    EXPECT_EQ(director().framesDrawn(), drawn);

    // Hiding the sprite costs exactly one draw, not one for each frame of the second that follows.
    shown->setVisible(false);
    wait(1s);
    EXPECT_EQ(director().framesDrawn(), drawn + 1);
}

TEST_F(NodeTest, ALargeTextureIsReleasedOnceNothingShowsIt) {
    drawsFrames = true;
    savePng({400, 600, blue}, assets / "wall.png");
    const std::weak_ptr wall = add<Sprite>(scene(), {200, 300}, "wall.png");
    frame();
    EXPECT_TRUE(Picture::load("wall.png")->isLoaded());

    wall.lock()->removeFromParent();
    frame();
    // Asking for the picture by name does not load its texture again, so this look does not
    // disturb what it measures.
    EXPECT_FALSE(Picture::load("wall.png")->isLoaded());

    add<Sprite>(scene(), {200, 300}, "wall.png");
    EXPECT_EQ(colorAt(5, 5), blue);
}

using ActionTest = Stage;

TEST_F(ActionTest, RunsOnlyOnTheRunningScene) {
    auto node = std::make_shared<Node>();
    node->runAction(act::sequence({act::delay(1), note("done")}));
    wait(2s);
    scene().addChild(node);
    // The delay has 0.1 seconds left when the node is removed. The time outside the scene does not
    // count but the progress is kept, so 0.2 seconds after the return are enough.
    wait(0.9s);
    node->removeFromParent();
    wait(2s);
    EXPECT_THAT(events, IsEmpty());

    scene().addChild(node);
    wait(0.2s);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(ActionTest, ASequenceGoesNoFurtherThanTheStepThatStopsItOrRemovesItsNode) {
    const auto node = add<Node>(scene(), {});
    node->runAction(act::sequence({act::call([&] { node->stopAllActions(); }), note("after the stop")}));
    frame();
    node->runAction(act::sequence({act::removeSelf(), note("after the removal")}));
    frame();
    EXPECT_THAT(events, IsEmpty());

    // Removal only pauses the sequence, which goes on once the node is back. The sequence that was
    // stopped is gone for good, so its note stays out.
    scene().addChild(node);
    frame();
    EXPECT_THAT(events, ElementsAre("after the removal"));
}

TEST_F(ActionTest, OneOfNoLengthAppliesBeforeTheNextDraw) {
    auto sprite = add<Sprite>(scene(), {50, 50}, "red.png");
    scene().schedule("late",
                     [&](float) {
                         // Started from a scheduled callback within the frame, the fade must still
                         // apply before that frame ends. The delay after it gives the sequence as
                         // a whole some length.
                         sprite->runAction(act::sequence({act::fadeOut(0), act::delay(1)}));
                     },
                     {.repeats = 0});
    frame();
    EXPECT_EQ(sprite->opacity(), 0);
}

TEST_F(ActionTest, OverlappingMovesEachReachTheirCallBackAndEndOnTarget) {
    auto node = add<Node>(scene(), {640.3F, 0});
    node->runAction(act::sequence({act::moveTo(0.15F, {0, 0}), note("in")}));
    wait(0.1s);
    // Starts while the first move has 0.05 seconds to go. Both run on to their notes, and the
    // later one to finish leaves the node exactly on its target, with no rounding left over.
    node->runAction(act::sequence({act::moveTo(0.15F, {700.1F, 3}), note("out")}));
    wait(0.3s);
    EXPECT_THAT(events, ElementsAre("in", "out"));
    EXPECT_EQ(node->position(), (Point{700.1F, 3}));
}

TEST_F(ActionTest, FramesShowInTurnAndALongFrameLosesNoTime) {
    auto sprite = add<Sprite>(scene(), {50, 50}, "red.png");
    // Green shows for the first second and blue for the second; then the old picture returns, the
    // fade takes the third second and the node is removed.
    sprite->runAction(act::sequence({act::frames({"green.png", "blue.png"}, 1, act::AfterFrames::restore),
                                     act::fadeOut(1), act::removeSelf()}));
    frame();
    EXPECT_EQ(pictureOf(*sprite), "green.png");
    frame(1.5s);
    EXPECT_EQ(pictureOf(*sprite), "blue.png");
    // This frame crosses the end of the pictures at 2 seconds and must hand the remaining half
    // second to the fade: half of 255, rounded up, is 128.
    frame(1s);
    EXPECT_EQ(pictureOf(*sprite), "red.png");
    EXPECT_EQ(sprite->opacity(), 128);
    frame(0.5s);
    EXPECT_EQ(sprite->parent(), nullptr);
}

TEST_F(ActionTest, EaseBackOvershootsAndComesToRest) {
    auto node = add<Node>(scene(), {});
    node->setScale(0);
    node->runAction(act::scaleTo(1, 1, Ease::backOut));
    wait(0.7s);
    EXPECT_GT(node->scale().x, 1);
    // At 1.1 seconds the action is over, and the scale has to be exactly 1 with nothing left of
    // the overshoot.
    wait(0.4s);
    EXPECT_EQ(node->scale(), (Point{1, 1}));
}

}  // namespace
}  // namespace testing_support
