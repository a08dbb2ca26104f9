/*
 * Builds the fixed surroundings of the chat, shows the affection in the heart, and lets the chat
 * slide away by button or swipe. A swipe passes through three handlers that share swipingFinger_,
 * touchStartX, layerStartPosition and movedLeft: the first records where finger and chat stand,
 * the second drags the chat along, and the last either sends it off the screen or back to the
 * origin. Both ways of closing end in slideOut, with a callback for what follows.
 */
#include <utility>

#include "chat/TalkLayer.h"
#include "engine/core/Strings.h"
#include "shell/Pictures.h"

namespace tessaroune {
namespace {

namespace act = engine::act;

constexpr auto heartFramePicture = "TL/tl_hart_frame.png";

/// A swipe must carry the chat further than this to close it.
constexpr float closingDistance = 80;
/// Closer than this to its rest, the chat does not follow a finger to the left.
constexpr float restingDistance = 10;

constexpr float backButtonSeconds = 0.15F;
constexpr float swipeOutSeconds = 0.3F;
constexpr float snapBackSeconds = 0.1F;

constexpr float heartFrameSeconds = 0.35F;
constexpr float heartFadeSeconds = 0.5F;
constexpr std::uint8_t gaugeEffectOpacity = 200;

const char* gaugePicture(int affection) {
    // With fullAffection at 100, an affection of 50 takes the first picture and 49 the second.
    return affection >= fullAffection / 2 ? "TL/tl_hart_max.png" : "TL/tl_hart_M_max.png";
}

}  // namespace

void TalkLayer::setuptalkNode() {
    rootNode = add(*this, group(), {.z = z::content});
    Node& root = *rootNode;

    // The wall is itself a button: a tap on it closes the answer panel.
    add(root, button(pictures::chatWall(character()), [this] { massageBtnCallback(PanelAction::close); }),
        {.at = screenCenter(), .z = z::wall});

    addStatusBarStrip(root, z::chrome);
    const auto header = addHeaderBand(root, z::chrome);
    add(root, button("talk/btn_back.png", [this] { closeBtnCallback(CloseTarget::chat); }),
        {.at = {40, header->y()}, .z = z::chrome});
    add(root, boldLabel(talkName, 25), {.at = titlePlace(*header), .z = z::chrome});

    const auto footer = addFooterBand(root, z::chrome);
    messageButton =
        add(root,
            button(LocalizedString("TL/TL_massage_off.png"), LocalizedString("TL/TL_massage_on.png"),
                   [this] { massageBtnCallback(PanelAction::open); }),
            {.at = footer->position() + Point{-2, 45}, .z = z::chrome});

    heartFrame = sprite(heartFramePicture);
    const Point heart{screenSize().width - 50 - heartFrame->width() / 2, below(*header).y};
    add(root, heartFrame, {.at = heart, .z = z::chrome});
    heartGauge = add(root, std::make_shared<engine::ProgressBar>(), {.at = heart, .z = z::overlay});
    heartLabel = add(root, label("", 25), {.at = heart, .z = z::overlay});
    // Writes to the gauge and the label, so both must have been made by now.
    showAffection();

    // Comes after the heart, whose height goes into the size of the scroll view.
    setupScrollView(false);
}

void TalkLayer::showAffection() {
    heartGauge->setPicture(gaugePicture(manager->motion));
    heartLabel->setText(engine::format("%d%%", manager->motion));
}

void TalkLayer::playGaugeEffect(HeartEffect effect) {
    // A second heart laid over the first. Its action ends by removing it, so no pointer has to be
    // kept.
    const auto heart = add(*rootNode, sprite(heartFramePicture),
                           {.at = heartFrame->position(), .opacity = gaugeEffectOpacity, .z = z::overlay});
    heart->runAction(heartBeat(effect == HeartEffect::rose ? "TL/tl_hart_P_" : "TL/tl_hart_M_",
                               act::AfterFrames::restore));
}

engine::Action TalkLayer::heartBeat(const std::string& stem, act::AfterFrames after) {
    return act::sequence(
        {act::frames({stem + "1.png", stem + "2.png", stem + "3.png"}, heartFrameSeconds, after),
         act::fadeOut(heartFadeSeconds), act::removeSelf()});
}

void TalkLayer::closeBtnCallback(CloseTarget target) {
    switch (target) {
        case CloseTarget::chat:
            // The callback runs once the chat has slid away, not at the tap.
            slideOut(backButtonSeconds, [this] { talkClosedCallback(); });
            break;
        case CloseTarget::mail:
            dismiss(mailNode);
            break;
        case CloseTarget::review:
            dismiss(reviewNode);
            break;
    }
}

void TalkLayer::iconBtnCallback() {
    manager->ShowProfileNode(*this, false);
}

void TalkLayer::listenForSwipes() {
    // The "cancelled" handler decides at the finger's release. A cancel by the system leaves the chat
    // where it stands.
    chatScrollView->addTouchListener({
        .began = [this](const engine::Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const engine::Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const engine::Touch& touch) { onTouchCancelled(touch); },
    });

    // Wherever the chat stands, the home scene is out of reach: a card, a dialog or a change of language
    // there would work on the conversation behind the chat's back.
    addTouchListener({.began = [](const engine::Touch&) { return true; },
                      .wheel = [](Point, float) { return true; },
                      .swallows = true});
}

bool TalkLayer::onTouchBegan(const engine::Touch& touch) {
    // The finger that touched last owns the swipe, and moves of an earlier one are ignored from
    // then on. Starting from the present position lets a chat caught on its way back be dragged
    // without a jump.
    swipingFinger_ = touch.id;
    touchStartX = touch.location.x;
    layerStartPosition = position();
    return true;
}

void TalkLayer::onTouchMoved(const engine::Touch& touch) {
    if (touch.id != swipingFinger_) return;
    const float distance = touch.location.x - touchStartX;
    if (distance == 0 || (distance < 0 && x() <= restingDistance)) return;
    // Measured from the start of the touch and not from the last move, so repeated events do not
    // add up.
    setPosition(layerStartPosition + Point{distance, 0});
    movedLeft = distance < 0;
}

void TalkLayer::onTouchCancelled(const engine::Touch& touch) {
    if (!isShown || touch.id != swipingFinger_) return;
    // From rest, a drag of 90 closes the chat and one of 60 snaps back. A chat caught at 200 and
    // drawn left to 150 is also beyond the distance, but movedLeft sends it back.
    if (x() > closingDistance && !movedLeft) {
        slideOut(swipeOutSeconds, [this] { talkSwipeClosedCallback(); });
    } else {
        runAction(act::moveTo(snapBackSeconds, {0, 0}));
    }
}

void TalkLayer::slideOut(float seconds, std::function<void()> whenGone) {
    // Moves a whole screen width from wherever the swipe left the chat: from 90 it ends at 90 plus
    // the width.
    runAction(act::sequence(
        {act::moveTo(seconds, position() + Point{screenSize().width, 0}), act::call(std::move(whenGone))}));
}

}  // namespace tessaroune
