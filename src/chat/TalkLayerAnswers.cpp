/*
 * Opens and closes the panel of choices under the conversation, and sends the chosen answer.
 * `massageBtnCallback` is the entry for all three actions, and each of them ends by fitting the
 * scroll view to the space that is left. `answerNode` tells whether a panel is open, and
 * `messageButton` is disabled for as long as it is.
 */
#include <utility>

#include "chat/TalkLayer.h"

namespace tessaroune {
namespace {

/// The conversation's lower edge over the open panel, and from an answer until the next thing happens.
constexpr float bottomOverPanel = 440;
constexpr float bottomAfterAnswer = 235;

/// The conversation is scrolled by this much when the panel would push the first message out of sight.
constexpr float firstMessageScroll = 262;

/// What the conversation leaves free at the top: over the open panel, and for the gauge under the header.
constexpr float topMarginOverPanel = 150;
constexpr float gaugeOverhang = 58;

// On a screen 1136 high this leaves 1136 - 150 - 440 = 546.
float heightOverPanel() {
    return screenSize().height - topMarginOverPanel - bottomOverPanel;
}

float heightWithoutPanel() {
    return screenSize().height - headerHeight - gaugeOverhang - footerHeight;
}

}  // namespace

// Once the conversation has ended, every action is ignored. `choice` matters only to `answer`.
void TalkLayer::massageBtnCallback(PanelAction action, int choice) {
    if (manager->isEnd) return;
    switch (action) {
        case PanelAction::close:
            closeAnswerPanel();
            break;
        case PanelAction::open:
            openAnswerPanel();
            break;
        case PanelAction::answer:
            sendAnswer(choice);
            break;
    }
}

void TalkLayer::setuptalkchooseNode() {
    const auto panel = add(*rootNode, group(), {.z = z::chrome});
    answerNode = panel;
    const auto footer = add(*panel, button(LocalizedString("TL/TL_massage_footer.png"), coverBtnCallback),
                            {.at = {screenCenter().x, 0}, .anchor = anchor::bottom, .z = z::chrome});

    constexpr std::array<float, choiceCount> gapsAbove{11, 8, 6};
    // The rows are laid over the footer from its upper edge downwards: the first hangs 11 below
    // that edge, the second 8 below the first row, the third 6 below the second. `top` carries the
    // lower edge of the row just placed.
    Point top = above(*footer);
    for (int choice = 0; choice < choiceCount; ++choice) {
        const auto row =
            add(*panel,
                button("TL/TL_massage_ques.jpg", "TL/TL_massage_anser.jpg",
                       [this, choice] { massageBtnCallback(PanelAction::answer, choice); }),
                {.at = top - Point{0, gapsAbove[choice]}, .anchor = anchor::top, .z = z::chrome});
        // The last choice lies where the message button was.
        takeTouchesAfterAMoment(*row);
        add(*panel, label(manager->getA(choice), 20, black, {row->width() - 50, 70}),
            {.at = leftOf(*row, -30), .anchor = anchor::left, .z = z::chrome})
            ->setVerticalAlignment(engine::VAlign::center);
        top = below(*row);
    }
}

// Does nothing unless the conversation awaits an answer and has a message after this one.
void TalkLayer::openAnswerPanel() {
    if (!manager->awaitsAnswer() || manager->isAtLastMessage()) return;
    messageButton->setEnabled(false);
    setuptalkchooseNode();
    // At the first question an offset of 0 becomes -262; at later ones the player's scroll
    // position is kept.
    const float offset = chatScrollView->offset() - (manager->questionNumber == 0 ? firstMessageScroll : 0);
    placeConversation(bottomOverPanel, heightOverPanel(), offset);
}

void TalkLayer::closeAnswerPanel() {
    // Without an open panel the layout must stay untouched, as the conversation may still stand at
    // `bottomAfterAnswer`.
    if (answerNode.expired()) return;
    removeAnswerPanel();
    // The first question returns to 0 instead of adding `firstMessageScroll` back, so scrolling
    // done over the panel does not shift it.
    const float offset = manager->questionNumber == 0 ? 0 : chatScrollView->offset();
    placeConversation(footerHeight, heightWithoutPanel(), offset);
}

void TalkLayer::removeAnswerPanel() {
    // `answerNode` is emptied as the panel is dismissed, so a later close finds nothing to do even
    // if the node lingers.
    dismiss(std::exchange(answerNode, {}));
    messageButton->setEnabled(true);
}

// The answer goes to the conversation first, because its result decides the heart effect and the
// redraw has to include it. The panel is removed only afterwards, and the view then returns to
// offset 0.
void TalkLayer::sendAnswer(int choice) {
    processReply(manager->playerAnswer(choice));
    showAffection();
    removeAnswerPanel();
    placeConversation(bottomAfterAnswer, heightWithoutPanel(), 0);

    // Clearing this and `readSeen` rearms `myUpdate`, which redraws when the contact has read the
    // answer and again when the next message is ready.
    messageSeen = false;
    saveReminder(separatorAfterAnswer);
    manager->checkNotiMail(messageManager::MailCheck::arrivingNext);
    needTalkListRefresh = true;
    readSeen = false;
}

// Only the sign of `result` counts: 3 plays the rise, -1 the fall, and 0 neither. `heartEffect` is
// set before the rebuild because the effect is drawn beside the latest answer, and the rebuild
// happens even at 0 to show that answer.
void TalkLayer::processReply(int result) {
    if (result != 0) {
        heartEffect = result > 0 ? HeartEffect::rose : HeartEffect::fell;
        playGaugeEffect(heartEffect);
    }
    setupScrollView(true);
}

// The offset is set last, once the view has its new size and place.
void TalkLayer::placeConversation(float bottom, float height, float offset) {
    chatScrollView->setContentSize({screenSize().width, height});
    chatScrollView->setPosition({screenCenter().x, bottom});
    chatScrollView->setOffset(offset);
}

}  // namespace tessaroune
