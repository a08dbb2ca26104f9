/*
 * Loads the contact's texts and the route's mail tables, and answers lookups in them. `setString`
 * fills everything for the current route and language, and can run again at a change of language
 * because it leaves the progress alone. Messages, choices, mail lines and replies share the array
 * `messageTexts`, each kind from its own first slot. The getters turn their arguments into a slot
 * and read it through `textAt`, which gives an empty text outside the array.
 */
#include <algorithm>

#include "conversation/messageManager.h"
#include "services/LocaleManager.h"
#include "shell/Game.h"

namespace tessaroune {
namespace {

// `messageTexts` holds the messages, then each message's choices, the mails' lines and their replies.
constexpr int firstChoiceSlot = 21;
constexpr int firstLineSlot = 84;
constexpr int firstReplySlot = 90;

// Answer 1 to message 2 is in slot 21 + 3 * 2 + 1 = 28.
constexpr int choiceSlot(int message, int answer) {
    return firstChoiceSlot + choiceCount * message + answer;
}

/// The number of the sender's pictures; empty for a name that is no sender's.
std::string senderCode(const std::string& name) {
    const Route route = Game::getInstance().route();
    // Codes count from 1 in the order of the scenario's list, so reordering the senders changes
    // their pictures.
    for (int code = 1; const Sender& sender : scenarioOf(route).senders) {
        if (sender.name(route) == name) return std::to_string(code);
        ++code;
    }
    return {};
}

}  // namespace

void messageManager::setString(int character) {
    const Route route = Game::getInstance().route();
    loadProfiles(route);
    // The counts must be set before `loadMessages`, and the mail tables before `loadMailTexts`,
    // which read them.
    questionCount = scenarioOf(route).messageCounts;
    loadMailTables(route);
    loadMessages(route, character);
    loadMailTexts(route, character);
}

void messageManager::loadProfiles(Route route) {
    for (int character = 0; character < contactCount; ++character) {
        const auto text = [&](const char* list) {
            return LocalizedStringAt(list, {route.gender(), character});
        };
        profileTexts.NAME[character] = text("NAME");
        profileTexts.OLD[character] = text("OLD");
        profileTexts.HEIGHT[character] = text("HEIGHT");
        profileTexts.JOB[character] = text("JOB");
        profileTexts.BLOOD[character] = text("BLOOD");
        profileTexts.STAR[character] = text("STAR");
        profileTexts.INTRO[character] = text("INTRO");
    }
}

void messageManager::loadMailTables(Route route) {
    // Entries without a script keep `noMail`, by which `hasMail` recognises them. Clearing first
    // also removes the mails of a route loaded earlier.
    mailQuestion.fill(noMail);
    mailPanels.fill(noMail);
    mailQend.fill(noMail);
    mailSender.fill({});

    const Scenario& scenario = scenarioOf(route);
    for (const MailScript& mail : scenario.mails) {
        mailQuestion[mail.entry] = mail.beforeMessage;
        mailPanels[mail.entry] = mail.exchanges;
        mailQend[mail.entry] = mail.endsWithReply ? 1 : 0;
        mailSender[mail.entry] = scenario.senders[mail.sender].name(route);
    }
}

void messageManager::loadMessages(Route route, int character) {
    const std::string messages = route.textKey("QUESTION", character);
    const std::string answers = route.textKey("ANSWER", character);
    const int count = questionCount.at(character);

    for (int message = 0; message < count; ++message) {
        messageTexts[message] = LocalizedStringAt(messages, {message});
    }
    // The last message takes no answer, so it has no choices: 21 messages have 60 of them, in
    // slots 21 to 80.
    for (int message = 0; message < count - 1; ++message) {
        for (int answer = 0; answer < choiceCount; ++answer) {
            messageTexts[choiceSlot(message, answer)] = LocalizedStringAt(answers, {message, answer});
        }
    }
}

void messageManager::loadMailTexts(Route route, int character) {
    if (!hasMail(0)) return;
    const bool several = character == lastCharacter;
    // The last character's mails lie one after another in the same slots, so the end of the last
    // mail gives the number of lines to load.
    const int lines = several ? firstMailSlot(route, mailsPerContact) : mailPanels[character];
    for (int line = 0; line < lines; ++line) {
        messageTexts[firstLineSlot + line] =
            LocalizedStringAt(route.textKey("SPQUESTION", character), {line});
    }

    const auto loadReply = [&](int slot, int reply) {
        messageTexts[firstReplySlot + slot] =
            LocalizedStringAt(route.textKey("SPANSWER", character), {reply});
    };
    if (several) {
        // The document lists four replies. The mail before the last ends without one, so the fourth
        // belongs one slot further on.
        constexpr int listed = 4;
        // Slots 0 to 4 thus get replies 0, 1, 2, 3 and 3; slot 3 is filled but belongs to the mail
        // without a reply.
        for (int slot = 0; slot <= listed; ++slot) loadReply(slot, std::min(slot, listed - 1));
        return;
    }
    const int skipped = skipsFirstReply(route, character) ? 1 : 0;
    // A reply stands between two lines, and one more follows if the mail ends with it: 3 lines
    // give 2 replies, or 3. When the first is skipped, slot 1 takes reply 0 and slot 0 is not
    // written.
    for (int slot = skipped; slot < lines - 1 + mailQend[character]; ++slot) loadReply(slot, slot - skipped);
}

std::string messageManager::textAt(int slot) const {
    return slot >= 0 && slot < messageSlots ? messageTexts[slot] : std::string();
}

std::string messageManager::getQ(int message) const {
    return textAt(message);
}

std::string messageManager::getA(int i) const {
    // On offer, `i` is a screen position and goes through the shuffled order. Answers already
    // given were saved by script index and need no such step: `i` = 5 reads the answer to message
    // 2.
    if (i < choiceCount) return textAt(choiceSlot(questionNumber, answerOrder.at(i)));
    const int message = i - choiceCount;
    return textAt(choiceSlot(message, stored().answer(message).load()));
}

std::string messageManager::getMQ(int slot) const {
    return textAt(firstLineSlot + slot);
}

std::string messageManager::getMA(int slot) const {
    return textAt(firstReplySlot + slot);
}

std::string messageManager::getMData(const std::string& key) const {
    const bool further = key.ends_with('2') || key.ends_with('3');
    // "Name2" asks for "Name" of mail 1, as '2' - '1' is 1; a plain "Name" asks for mail 0. An
    // unknown fact gives an empty text.
    const int entry = mailEntryOf(characterIndex, further ? key.back() - '1' : 0);
    const std::string fact = further ? key.substr(0, key.size() - 1) : key;

    if (fact == "Name") return mailSender[entry];
    if (fact == "Icon") return senderCode(mailSender[entry]);
    if (fact == "No") return std::to_string(mailQuestion[entry]);
    if (fact == "Mailed") return std::to_string(mailPanels[entry]);
    if (fact == "Qend") return std::to_string(mailQend[entry]);
    return {};
}

}  // namespace tessaroune
