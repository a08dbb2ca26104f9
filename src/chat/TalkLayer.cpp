/*
 * Keeps the chat on screen in step with its conversation. `init` binds the borrowed conversation
 * and notes what has already happened; `myUpdate` then advances it and compares its state with the
 * seen flags, redrawing on a difference. `init` must come first, since the other methods use
 * `manager` without a check.
 */
#include "chat/TalkLayer.h"

#include "chat/ReviewState.h"
#include "engine/core/Strings.h"

namespace tessaroune {

void TalkLayer::init(int number, const std::string& name, messageManager& conversation) {
    characterNo = number;
    talkName = name;
    manager = &conversation;
    manager->Readed(true);

    endSeen = manager->isEnd;
    // Mails delivered before the chat opened count as seen, or the first `myUpdate` would announce
    // them as news.
    for (int mail = 0; mail < mailsPerContact; ++mail) seenFlagOf(mail) = manager->isMailDelivered(mail);
    setuptalkNode();
    chatScrollView->setOffset(0);

    listenForSwipes();
    saveReminder(usualSeparator);
}

void TalkLayer::myUpdate(float dt) {
    manager->update(dt);
    heartGauge->setPercentage(static_cast<float>(manager->motion));

    // Drawn once for each answer: `sendAnswer` clears `readSeen` again.
    if (!readSeen && manager->partnerRead) {
        readSeen = true;
        showLatest();
    }
    // The end has a branch and flag of its own, so a message that is ready at the end is not also
    // announced as a new one.
    if (manager->messageReady() && !messageSeen && !manager->isEnd) {
        showNews();
    } else if (manager->isEnd && !endSeen) {
        endSeen = true;
        showNews();
    }
    for (int mail = 0; mail < mailsPerContact; ++mail) {
        bool& seen = seenFlagOf(mail);
        if (seen || !manager->isMailDelivered(mail)) continue;
        seen = true;
        showNews();
    }

    if (saved::reviewSee().load() == reviewState::due) setupReview(ReviewStep::question);
}

void TalkLayer::releaseConversation() {
    manager->closeProfile();
    manager->yesPressed = false;
}

// Returns a reference because `init` and `myUpdate` set the flag through it. Any index other than
// 0 or 1 means the third mail.
bool& TalkLayer::seenFlagOf(int mail) {
    if (mail == 0) return mailSeen;
    return mail == 1 ? mail2Seen : mail3Seen;
}

void TalkLayer::showNews() {
    manager->Readed(true);
    showLatest();
}

void TalkLayer::showLatest() {
    setupScrollView(true);
    chatScrollView->setOffset(0);
}

void TalkLayer::saveReminder(const char* separator) const {
    manager->stored().notiText().save(talkName + separator + manager->getQ());
}

// A stem of "X" and a route letter of 'A' look up "X_A_MSG".
std::string TalkLayer::endText(const char* stem) const {
    return LocalizedString(engine::format("%s_%c_MSG", stem, game.route().textLetter()));
}

}  // namespace tessaroune
