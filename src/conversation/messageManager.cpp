/*
 * Restores one contact's conversation from the save and carries out the moves that change it:
 * answering, reading a mail, ending and restarting. Members are the working copy, and each move
 * writes its change to the save in the same call. A move of the player finishes by setting
 * `isAnswered`, which hands the conversation to `update` for the next delivery. The constructor
 * loads the texts and tables first, because the current message and the waiting mail are worked
 * out from them.
 */
#include "conversation/messageManager.h"

#include <algorithm>

#include "conversation/Stamps.h"
#include "shell/Game.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {

messageManager::messageManager(int character) : characterIndex(character) {
    // Must come first: `lastMessage` reads `questionCount` and `waitingMail` reads the mail
    // tables, and both are filled here.
    setString(character);

    const saved::Contact save = stored();
    questionNumber = save.questionNumber(lastMessage()).load();
    motion = save.motion().load();
    isAnswered = save.isAnswered().load();
    messageReadyFlag = save.messageReady().load();
    answerOrder = drawAnswerOrder();
    mailFlag = save.mailFlag().load();
    isEnd = save.isEnd().load();
    randomWait = save.randomWait().load();
    randomReadWait = save.randomReadWait().load();
    mendContradictions();
}

/// A damaged save can contradict itself, or wait for the player with nothing to answer or read. What is
/// mended is stored, so that the reminders and the album see the conversation that is played.
void messageManager::mendContradictions() {
    if (isAnswered && messageReadyFlag) {
        messageReadyFlag = false;
        stored().messageReady().save(false);
    }
    // In this state `update` returns at once and the player has no move, so the conversation would
    // stand still for good. Counting it as answered lets the next delivery come.
    if (!isAnswered && !messageReadyFlag && !waitingMail()) setAnswered(true);
    // Delivering the last message ends the conversation, as in `deliverMessage`, so a save that
    // holds one without the other is completed.
    if (messageReadyFlag && isAtLastMessage() && !isEnd) setEnded();
}

// The buttons on the card and the dialog call back into this object, so their nodes must not
// outlive it.
messageManager::~messageManager() {
    dismiss(dialogNode);
    dismiss(profileNode);
}

saved::Contact messageManager::stored() const {
    return {Game::getInstance().route(), characterIndex};
}

void messageManager::setQuestionNumber(int message) {
    questionNumber = message;
    stored().questionNumber(lastMessage()).save(message);
}

void messageManager::setAnswered(bool answered) {
    isAnswered = answered;
    stored().isAnswered().save(answered);
}

/// A gift that has been won is new in its album until the album is opened.
void messageManager::setEnded() {
    isEnd = true;
    stored().isEnd().save(true);
    if (hasEndedWell()) stored().giftSee().save(false);
}

int messageManager::playerAnswer(int choice) {
    // `choice` is a position on the screen, `answer` the index in the script. The save gets the
    // index, since the shuffled order is not stored. A choice outside the order throws.
    const int answer = answerOrder.at(choice);
    const int change = affectionChange(static_cast<Reply>(answer));
    motion = std::clamp(motion + change, 0, fullAffection);

    const saved::Contact save = stored();
    // Time and answer are filed under the message being answered, so both must be saved before
    // `questionNumber` moves on.
    save.answerTime(questionNumber).save(localStamp(engine::now()));
    save.answer(questionNumber).save(answer);
    save.motion().save(motion);
    setQuestionNumber(questionNumber + 1);
    setAnswered(true);
    messageReadyFlag = false;
    save.messageReady().save(false);
    save.lastAnswerTime().save(engine::now());

    if (motion == 0) setEnded();
    // Judged by the change itself, not by its effect: a pleasing answer still gives 1 when the
    // affection is already full.
    return std::clamp(change, -1, 1);
}

bool messageManager::Readed(bool mark) const {
    if (!mark) return stored().readed().load();
    stored().readed().save(true);
    return false;
}

void messageManager::mailRead() {
    const auto mail = waitingMail();
    if (!mail) return;

    const saved::Contact save = stored();
    save.mailReaded().save(true);
    // The entry without a number is set for whichever mail was read; further mails also have an
    // entry of their own.
    if (*mail > 0) save.mailReaded(*mail).save(true);
    setAnswered(true);
    save.lastAnswerTime().save(engine::now());
}

void messageManager::retry() {
    const saved::Contact save = stored();
    motion = save.motion().fallback;
    messageReadyFlag = false;
    mailFlag = false;
    isEnd = false;
    questionTimeNow = true;

    setQuestionNumber(0);
    save.motion().save(motion);
    setAnswered(true);
    for (const saved::Flag& flag : {save.messageReady(), save.mailFlag(), save.isEnd(), save.readed(),
                                    save.mailReaded(), save.giftSee()}) {
        flag.save(false);
    }
    // With 0 here `update` skips `randomWait`, so the first message after a restart does not wait
    // for it.
    save.lastAnswerTime().save(0);

    // Starts at 1 because the flags of mail 0 are among those cleared above.
    for (int mail = 1; mail < mailsPerContact; ++mail) {
        if (!hasMail(mail)) continue;
        save.mailFlag(mail).save(false);
        save.mailReaded(mail).save(false);
    }
}

std::string messageManager::checkNotiMail(MailCheck check) const {
    const bool arriving = check == MailCheck::arrivingNext;
    const auto mail = arriving ? mailDueHere(false) : waitingMail();
    if (!mail) return {};

    std::string notice = mailSender[mailEntryOf(characterIndex, *mail)] + LocalizedString("RECEIVE_MSG");
    if (arriving) stored().notiText().save(notice);
    return notice;
}

}  // namespace tessaroune
