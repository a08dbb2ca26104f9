/*
 * Reads a contact's progress back from the save and moves an open chat one step on. standingOf
 * loads the stored values of one contact, and standings gathers them for both routes under the
 * keys that contactId builds. makeMove consults the same stored values before it acts through the
 * player, so a good end is recognised from the save and not from the screen.
 */
#include "game/whole/Standing.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace tessaroune;

std::ostream& operator<<(std::ostream& out, const Standing& standing) {
    return out << "{answers \"" << standing.answers << "\", " << standing.affection << "%, "
               << standing.mailsRead << " mails read" << (standing.ended ? ", ended}" : "}");
}

std::string contactId(Route route, int character) {
    // The inner parentheses turn the underscore and the number into a string first; two chars
    // added together would make an integer.
    return route.letter() + ('_' + std::to_string(character));
}

Standing standingOf(Route route, int character) {
    const saved::Contact contact(route, character);
    Standing standing{.answers = {}, .affection = contact.motion().load(), .ended = contact.isEnd().load()};
    // The number of answers is the question number stored under the last message, whose index is
    // one below the message count.
    const int answered = contact.questionNumber(scenarioOf(route).messageCounts.at(character) - 1).load();
    for (int message = 0; message < answered; ++message) {
        standing.answers += std::to_string(contact.answer(message).load());
    }
    for (int mail = 0; mail < (character == lastCharacter ? mailsPerContact : 1); ++mail) {
        if (contact.mailReaded(mail).load()) ++standing.mailsRead;
    }
    return standing;
}

Standings standings() {
    Standings all;
    for (const Route route : {Route::F(), Route::M()}) {
        for (int character = 0; character < contactCount; ++character) {
            all[contactId(route, character)] = standingOf(route, character);
        }
    }
    return all;
}

Route currentRoute() {
    return Game::getInstance().route();
}

void makeMove(Player& player, int character, Reply reply) {
    player.waitForContact();
    // Has to come before the branch for ended chats, which restarts them whatever the affection.
    if (standingOf(currentRoute(), character).endedWell()) return;

    if (Player::hasEnded(character)) {
        player.tapEndFrame();
        player.sayYes();
        EXPECT_EQ(Player::messageIndex(character), 0) << "the restart did not happen";
    } else if (Player::hasMailWaiting(character)) {
        player.readMail();
        EXPECT_FALSE(Player::hasMailWaiting(character)) << "the mail does not count as read";
    } else {
        player.answer(reply);
    }
}

}  // namespace testing_support
