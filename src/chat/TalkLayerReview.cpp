/*
 * Asks in up to two steps whether the player likes the game. The first step leads by its answer to
 * a request for a rating or to an offer to write to support, and each step is a fresh prompt made
 * by setupReview. The buttons report to reviewNodeCallback, which takes the old prompt down and
 * goes on.
 */
#include "chat/ReviewState.h"
#include "chat/TalkLayer.h"
#include "shell/Sharing.h"

namespace tessaroune {

void TalkLayer::setupReview(ReviewStep step) {
    // Saved as soon as the prompt opens, so it counts as shown even if the player closes it
    // without an answer.
    saved::reviewSee().save(reviewState::shown);
    const auto prompt = add(*this, group(), {.z = z::sheet});
    reviewNode = prompt;

    addCover(*prompt, "home/bg_blackout.png", z::chrome, coverBtnCallback)->setOpacity(halfTransparent);
    const auto panel = add(*prompt, sprite("review/evaluation.jpg"),
                           {.at = screenCenter() + Point{0, 100}, .z = z::overlay});
    add(*prompt, button("review/prpfile_close.png", [this] { closeBtnCallback(CloseTarget::review); }),
        {.at = {rightOf(*panel, -20).x, above(*panel, -20).y}, .z = z::item});

    // These pictures are "on" at rest and "off" while pressed.
    // Each step's buttons lie where the step before had its own.
    const auto addButton = [&](const std::string& stem, ReviewAnswer answer, Point anchorPoint) {
        const auto made = add(*prompt,
                              button(LocalizedString(stem + "_on.png"), LocalizedString(stem + "_off.png"),
                                     [this, answer] { reviewNodeCallback(answer); }),
                              {.at = below(*panel), .anchor = anchorPoint, .z = z::overlay});
        // Without the pause, a quick second tap could press the next step's button, which lies in
        // the same place.
        takeTouchesAfterAMoment(*made);
    };
    const auto addText = [&](const char* key) {
        add(*prompt, label(LocalizedString(key), 23, black),
            {.at = below(*panel, -30), .anchor = anchor::bottom, .z = z::detail});
    };

    switch (step) {
        case ReviewStep::question:
            // Both buttons hang from one point: topRight puts yes to its left, and topLeft puts no
            // to its right.
            addButton("review/btn_valuation_yes", ReviewAnswer::likes, anchor::topRight);
            addButton("review/btn_valuation_no", ReviewAnswer::dislikes, anchor::topLeft);
            addText("REVIEW_MSG_1");
            break;
        case ReviewStep::rating:
            addButton("review/btn_valuation", ReviewAnswer::rate, anchor::top);
            addText("REVIEW_MSG_2");
            break;
        case ReviewStep::support:
            addButton("review/btn_valuation_info", ReviewAnswer::mail, anchor::top);
            addText("REVIEW_MSG_3");
            break;
    }
}

void TalkLayer::reviewNodeCallback(ReviewAnswer answer) {
    // Must come first, because setupReview stores the new prompt in reviewNode, and a later
    // dismissal would hit that one.
    dismiss(reviewNode);
    switch (answer) {
        case ReviewAnswer::likes:
            setupReview(ReviewStep::rating);
            break;
        case ReviewAnswer::dislikes:
            setupReview(ReviewStep::support);
            break;
        case ReviewAnswer::rate:
            reviewBtnCallback();
            break;
        case ReviewAnswer::mail:
            emailBtnCallback();
            break;
    }
}

void TalkLayer::reviewBtnCallback() {
    game.review();
}

void TalkLayer::emailBtnCallback() {
    writeToSupport(LocalizedString("EMAIL_MSG"));
}

}  // namespace tessaroune
