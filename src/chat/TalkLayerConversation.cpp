/*
 * Lays out a conversation as one tall scrolling column. setupScrollView hangs the rows on a node
 * that is not yet in the scroll view, then measures the whole and places that node at the top of
 * the inner area. Rows must be made from top to bottom: extraHeight collects what long bubbles and
 * the video offer add, and rowY reads it as it stands, so a row made out of turn would land at the
 * wrong height. The total height comes last because it needs the final extraHeight.
 */
#include <algorithm>
#include <utility>

#include "chat/MailFacts.h"
#include "chat/Narrowing.h"
#include "chat/TalkLayer.h"
#include "conversation/Stamps.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "shell/Pictures.h"

// Message j is row 2j, and the answer to it row 2j + 1.

namespace tessaroune {
namespace {

constexpr int topMargin = 100;
constexpr int rowPitch = 120;
constexpr int videoOfferHeight = 200;
constexpr int endFrameHeight = 240;
/// A mail's notice moves the later rows down a little less than it lengthens the conversation.
constexpr int mailShift = 240;
constexpr int mailHeight = 250;

constexpr float bubbleTextSize = 27;
constexpr float bubbleTextWidth = 340;
constexpr Size probeBox{bubbleTextWidth, 157};
constexpr float captionSize = 18;

/// What a bubble of more than two lines adds to its row.
int bubbleGrowth(int lines) {
    constexpr int linePitch = 40;
    // The row pitch already has room for two lines: 2 lines add 0, and 5 lines add 120.
    return std::max(lines - 2, 0) * linePitch;
}

/// The bubble for so many lines, or else for the nearest number that has one.
std::string bubblePicture(bool player, int lines) {
    const auto named = [player](int count) {
        return engine::format("TL/tl_fukidashi_%s%d.png", player ? "player_" : "", count);
    };
    // Searches outwards and tries the longer bubble before the shorter: 5 lines try 5, then 6, 4,
    // 7, 3 and so on. If no picture is found, the exact name is returned all the same.
    for (int distance = 0; distance <= lines + 1; ++distance) {
        for (const int count : {lines + distance, lines - distance}) {
            if (engine::files().exists(named(count))) return named(count);
        }
    }
    return named(lines);
}

}  // namespace

/// The rows hang down from the origin of `node`, because their height is known only once all are made.
struct TalkLayer::Column {
    std::shared_ptr<Node> node;
    int bytesPerLine;
    std::array<MailFacts, mailsPerContact> mails;

    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> part, Point at, Point anchorPoint = anchor::center) {
        return add(*node, std::move(part), {.at = at, .anchor = anchorPoint, .z = z::content});
    }
};

void TalkLayer::setupScrollView(bool rebuild) {
    // Half the height of heartFrame is kept clear, so the frame must exist before the first call.
    const Size view{screenSize().width, belowHeader() - heartFrame->height() / 2 - footerHeight};
    if (rebuild) {
        chatScrollView->removeAllChildren();
    } else {
        chatScrollView = add(*rootNode, scrollView(view, 0), {.z = z::content});
    }

    Column column{.node = group(),
                  .bytesPerLine = measureBytesPerLine(bubbleTextSize, probeBox),
                  .mails = {{{*manager, 0}, {*manager, 1}, {*manager, 2}}}};
    addRows(column);
    // A message that awaits its answer has just been drawn, so it counts as seen.
    messageSeen = manager->awaitsAnswer();

    const float height = conversationHeight(column, view.height);
    chatScrollView->setContentSize(view);
    chatScrollView->setInnerSize({view.width, height});
    chatScrollView->setPosition({screenCenter().x, footerHeight});
    // Row positions are negative, so with the node at the inner height a row at y = -100 lies a
    // hundred below the top edge.
    add(*chatScrollView, column.node, {.at = {0, height}, .z = z::content});
}

void TalkLayer::addRows(Column& column) {
    // Cleared for each rebuild; otherwise the growth of the previous rows would be counted again.
    extraHeight = 0;
    // With 3 messages answered and a fourth waiting there are 7 rows, 0 to 6, and the waiting
    // message is row 6.
    const int rows = 2 * manager->questionNumber + (manager->awaitsAnswer() ? 1 : 0);
    for (int row = 0; row < rows; ++row) {
        if (row % 2 == 0) {
            addMessageRow(column, row / 2);
        } else {
            addAnswerRow(column, row / 2);
        }
        // The end frame takes the place below the last row, so a mail notice due at the same row
        // is left out.
        if (row == rows - 1 && manager->isEnd) {
            addEndFrame(column, row);
            break;
        }
        for (int mail = 0; mail < mailsPerContact; ++mail) {
            // A mail before message 10 goes below row 19, the answer to message 9. A beforeMessage
            // of 0 gives row -1, which matches nothing.
            if (row == 2 * column.mails[mail].beforeMessage - 1 && manager->isMailDelivered(mail)) {
                addMailNotice(column, mail, row);
            }
        }
    }

    // A damaged save can hold an end without any message before it.
    if (rows == 0 && manager->isEnd) addEndFrame(column, -1);
}

float TalkLayer::conversationHeight(const Column& column, float viewHeight) const {
    const int answered = manager->questionNumber;
    // Three answered messages and one waiting give 100 + 720 + 120 = 940, plus extraHeight.
    int height = topMargin + 2 * rowPitch * answered + (manager->awaitsAnswer() ? rowPitch : 0) + extraHeight;
    for (int mail = 0; mail < mailsPerContact; ++mail) {
        // The row above a notice exists once beforeMessage messages are answered, so a mail takes
        // up room from then on.
        if (column.mails[mail].beforeMessage <= answered && manager->isMailDelivered(mail))
            height += mailHeight;
    }
    // The end frame's room is added after the maximum, so an ended conversation is taller than the
    // view even when it is short.
    return std::max(static_cast<float>(height), viewHeight) + (manager->isEnd ? endFrameHeight : 0);
}

float TalkLayer::rowY(const Column& column, int row) const {
    // With one mail, before message 10, and no extra height, row 19 lies at -2380 and row 20 at
    // -2740: the shift of 240 starts with the message after the notice.
    const auto mailsAbove = std::ranges::count_if(column.mails, [row](const MailFacts& mail) {
        return mail.beforeMessage > 0 && row >= 2 * mail.beforeMessage;
    });
    return -static_cast<float>(topMargin + rowPitch * row + extraHeight + mailShift * mailsAbove);
}

std::shared_ptr<Node> TalkLayer::addContactIcon(Column& column, float y) {
    return column.put(button(pictures::talkIcon(character()), [this] { iconBtnCallback(); }), {10, y},
                      anchor::left);
}

/// `outerEdge` is where the bubble's tail lies; it stays there when the bubble is narrowed.
std::shared_ptr<Node> TalkLayer::addBubble(Column& column, bool player, const std::string& words,
                                           Point outerEdge) {
    const auto text = label(words, bubbleTextSize, charcoal, {bubbleTextWidth, player ? 400.0F : 1000.0F});
    text->setLineHeight(text->lineHeight() + 10);
    text->setLineSpacing(-10);
    text->setVerticalAlignment(engine::VAlign::center);

    // Callers work out this row's y before extraHeight grows here, so a long bubble pushes down
    // only what is placed after it.
    const int growth = bubbleGrowth(text->lineCount());
    extraHeight += growth;
    // The bubble drops by half the growth. Four lines add 80, so it sinks 40 and the next row 80,
    // which leaves 40 more on either side.
    const auto bubble = column.put(sprite(bubblePicture(player, text->lineCount())),
                                   outerEdge - Point{0, static_cast<float>(growth) / 2},
                                   player ? anchor::right : anchor::left);
    // Narrowing comes before the text is placed, because the text's position depends on the final
    // width.
    narrowToFit(*bubble, *text, column.bytesPerLine);
    column.put(text, leftOf(*bubble) + Point{bubble->width() / 2 + (player ? 0.0F : 10.0F), -6});
    return bubble;
}

void TalkLayer::addMessageRow(Column& column, int message) {
    const auto icon = addContactIcon(column, rowY(column, 2 * message));
    const auto bubble = addBubble(column, false, manager->getQ(message), rightOf(*icon, 10));
    column.put(label(clockText(manager->getQTime(message)), captionSize), rightOf(*bubble), anchor::left);
    column.put(label(talkName, captionSize), {rightOf(*icon, 30).x, above(*bubble, 20).y}, anchor::topLeft);
}

void TalkLayer::addAnswerRow(Column& column, int message) {
    const int row = 2 * message + 1;
    const bool latest = message == manager->questionNumber - 1;
    const auto bubble = addBubble(column, true, manager->answerGivenTo(message),
                                  {screenSize().width - 10, rowY(column, row)});

    const auto time = label(clockText(manager->getATime(message)), captionSize);
    const Point beside = leftOf(*bubble, 10);
    // An earlier answer counts as read, since a later message has been answered after it. The
    // latest one needs the manager's word.
    if (!latest || manager->partnerRead || manager->messageReady()) {
        column.put(time, beside - Point{0, 5}, anchor::topRight);
        column.put(sprite(LocalizedString("TL/txt_Already_read.png")), time->position() + Point{-35.5F, 15});
    } else {
        column.put(time, beside, anchor::right);
    }
    if (!latest) return;

    addHeartEffect(column, bubble->y());
    if (manager->motion <= affectionInDanger && !manager->isEnd &&
        (manager->awaitsAnswer() || manager->partnerRead)) {
        addVideoOffer(column, row);
    }
}

void TalkLayer::addHeartEffect(Column& column, float y) {
    // Taken and cleared in one step, so a later rebuild does not play the same effect again.
    const HeartEffect effect = std::exchange(heartEffect, HeartEffect::none);
    if (effect == HeartEffect::none) return;

    const std::string stem = effect == HeartEffect::rose ? "TL/hart_p_EF_" : "TL/hart_m_EF_";
    // Added without put(), which would leave the heart on the same level as the bubbles.
    const auto heart = add(*column.node, sprite(stem + "1.png"),
                           {.at = {screenSize().width - 10, y}, .anchor = anchor::right, .z = z::overlay});
    heart->runAction(heartBeat(stem, engine::act::AfterFrames::keepLast));
}

void TalkLayer::addVideoOffer(Column& column, int row) {
    // The offer takes the place of the next row. For an answer at -700 the icon lies at -820, and
    // the 200 added to extraHeight moves the next message from -820 to -1020.
    const auto icon = addContactIcon(column, rowY(column, row) - rowPitch);
    const auto frame = column.put(button("TL/frame_tl_movie.png", [this] { videoBtnCallback(); }),
                                  rightOf(*icon, 10) - Point{0, 35}, anchor::left);
    column.put(sprite(LocalizedString("TL/btn_tl_movie.png")), below(*frame, -40));
    extraHeight += videoOfferHeight;
}

void TalkLayer::addMailNotice(Column& column, int mail, int row) {
    const MailFacts& facts = column.mails[mail];
    // The next message lies 120 + 240 = 360 below this answer, so 180 puts the notice midway
    // between them.
    const auto frame =
        column.put(button("mail/tl_mail_get_frame.png", [this, mail] { mailBtnCallback(mail); }),
                   {screenCenter().x, rowY(column, row) - 180});
    const auto icon =
        column.put(sprite(pictures::mailNoticeIcon(facts.senderCode)), leftOf(*frame, -20), anchor::left);
    column.put(label(facts.sender + LocalizedString("RECEIVE_MSG"), 20),
               frame->position() + Point{icon->width() / 2, 0}, anchor::bottom);
    column.put(label(LocalizedString("CHECK_TAG"), 20), {rightOf(*frame, -30).x, below(*frame, -30).y});
}

void TalkLayer::addEndFrame(Column& column, int row) {
    const Ending ending = manager->hasEndedWell() ? Ending::good : Ending::bad;
    // For row -1 rowY gives 20, so the frame's top lies at -100, the usual top margin.
    const auto frame = column.put(button(ending == Ending::good ? "TL/clear_frame.png" : "TL/end_frame.png",
                                         [this, ending] { endBtnCallback(ending); }),
                                  {screenCenter().x, rowY(column, row) - rowPitch}, anchor::top);
    // The frame hangs by its top edge, so its own position is not its centre.
    const Point middle = boxOf(*frame).center();
    const Point lowerLine = middle - Point{0, frame->height() / 4};

    if (ending == Ending::good) {
        column.put(label(talkName + LocalizedString("GET_GIFT_MSG"), 20), lowerLine, anchor::top);
        return;
    }
    column.put(label(endText("BAD_END"), 25), middle + Point{0, 50}, anchor::top)
        ->setHorizontalAlignment(engine::HAlign::center);
    column.put(label(endText("RETRY"), 20), lowerLine, anchor::top);
}

}  // namespace tessaroune
