/*
 * Drives the conversation by the wall clock: once the player has answered, `update` waits, marks
 * the answer read, delivers a mail or the next message and draws new waits. Waits are counted from
 * the stored time of the last answer, so time spent with the game closed counts too. A mail due at
 * the current message goes before that message. Each delivery clears `isAnswered`, which stops
 * `update` until the player moves.
 */
#include <algorithm>
#include <utility>

#include "conversation/Stamps.h"
#include "conversation/messageManager.h"
#include "shell/Game.h"

namespace tessaroune {
namespace {

int arrivalDelayOf(int character) {
    // The delay belongs to the contact's place in the order, not to its index.
    const auto slot = std::ranges::find(Game::contactOrder, character) - Game::contactOrder.begin();
    return Game::contactArrivalDelays.at(slot);
}

std::int64_t loadStamp(const saved::Text& entry) {
    return stampNumber(entry.load(), std::stoll(entry.fallback));
}

}  // namespace

void messageManager::update(float /*dt*/) {
    if (isEnd || !isAnswered) return;

    const saved::Contact save = stored();
    const std::int64_t lastAnswer = save.lastAnswerTime().load();
    const std::int64_t waited = engine::now() - lastAnswer;
    // Both waits run from the last answer, not one after the other. With waits of 60 and 300, the
    // answer is read after 60 seconds and the delivery comes 240 later.
    if (waited < randomReadWait) return;
    partnerRead = true;
    if (lastAnswer != 0 && waited < randomWait) return;

    if (const auto mail = mailDueHere(false)) {
        deliverMail(*mail);
    } else {
        deliverMessage();
    }

    // New waits may be drawn only after the delivery, because `stampOfDueMessage` still needs the
    // `randomWait` that has just run out.
    const Waits waits = drawWaits(characterIndex, questionNumber, doubleSpeed);
    randomReadWait = waits.read;
    randomWait = waits.next;
    save.randomReadWait().save(randomReadWait);
    save.randomWait().save(randomWait);
    partnerRead = false;
    save.readed().save(false);
}

void messageManager::doubleTime(bool on) {
    doubleSpeed = on;
    if (!on) return;
    // Each call with true halves again, 400 to 200 to 100, and switching off does not restore the
    // running waits.
    randomWait /= 2;
    randomReadWait /= 2;
}

void messageManager::deliverMail(int mail) {
    // The member mirrors mail 0 only; for further mails `isMailDelivered` asks the save.
    if (mail == 0) mailFlag = true;
    stored().mailFlag(mail).save(true);
    setAnswered(false);
}

void messageManager::deliverMessage() {
    const saved::Contact save = stored();
    messageReadyFlag = true;
    save.messageReady().save(true);
    setAnswered(false);
    save.questionTime(questionNumber).save(stampOfDueMessage());
    answerOrder = drawAnswerOrder();

    if (isAtLastMessage()) setEnded();
}

/// A message shows the time at which it was due, however much later the game was opened.
std::string messageManager::stampOfDueMessage() {
    const std::string answered = stored().answerTime(questionNumber - 1).loadOr("0");
    // Without an earlier answer the time counts from the start of the game. Otherwise an answer at
    // 20240131235950 with a wait of 20 gives 20240201000010.
    const auto due = answered == "0" ? stampAfter(saved::startTime().load(), arrivalDelayOf(characterIndex))
                                     : stampAfter(answered, randomWait);
    // Cleared as it is read, so just one message after a restart takes the current time.
    const bool restarted = std::exchange(questionTimeNow, false);
    return due && !restarted ? *due : localStamp(engine::now());
}

bool messageManager::hasMail(int mail) const {
    return (mail == 0 || characterIndex == lastCharacter) &&
           mailQuestion.at(mailEntryOf(characterIndex, mail)) != noMail;
}

bool messageManager::isMailDelivered(int mail) const {
    return hasMail(mail) && (mail == 0 ? mailFlag : stored().mailFlag(mail).load());
}

/// The mail that comes before the current message, if it has or has not been delivered, as asked.
std::optional<int> messageManager::mailDueHere(bool delivered) const {
    for (int mail = 0; mail < mailsPerContact; ++mail) {
        // A mail does not advance `questionNumber`. Once delivered it no longer matches `false`,
        // so the next `update` finds another mail for this message or delivers the message itself.
        if (hasMail(mail) && mailQuestion[mailEntryOf(characterIndex, mail)] == questionNumber &&
            isMailDelivered(mail) == delivered) {
            return mail;
        }
    }
    return std::nullopt;
}

std::optional<int> messageManager::waitingMail() const {
    return isAnswered || messageReadyFlag ? std::nullopt : mailDueHere(true);
}

std::int64_t messageManager::getQTime(int message) const {
    return loadStamp(stored().questionTime(message));
}

std::int64_t messageManager::getATime(int message) const {
    return loadStamp(stored().answerTime(message));
}

}  // namespace tessaroune
