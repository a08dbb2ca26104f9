/*
 * Writes the stored state that a measured game starts from. Both public functions first lay down a
 * common save through `prepare`, then adjust single stored values of chosen contacts on top of it.
 */
#include "Saves.h"

#include "chat/ReviewState.h"
#include "conversation/Scenario.h"

namespace bench {
namespace {

using namespace tessaroune;
using testing_support::Player;

// Counts back from the end of each contact's conversation on the save's route: with 40 messages
// and `messagesLeft` at 2, the contact starts at 38.
void prepare(Player& player, int messagesLeft) {
    testing_support::Save save{.contacts = contactCount};
    for (int character = 0; character < contactCount; ++character) {
        const int messages = scenarioOf(save.route).messageCounts.at(character);
        save.progress.push_back({character, messages - messagesLeft, fullAffection});
    }
    player.prepareSave(save);
    // `TalkLayer::myUpdate` opens the review prompt only at `due`, so this keeps it from starting
    // over a measured chat.
    saved::reviewSee().save(reviewState::shown);
}

}  // namespace

void prepareLateGame(Player& player) {
    constexpr int tenMinutes = 600;
    prepare(player, 2);
    // Takes the odd indices, 1 to 9; the even ones, `talkativeContact` among them, stay as
    // `prepare` left them.
    for (int character = 1; character < contactCount; character += 2) {
        const saved::Contact contact = Player::stored(character);
        contact.lastAnswerTime().save(engine::now());
        contact.randomReadWait().save(0);
        contact.randomWait().save(tenMinutes);
    }
}

void prepareFinishedGame(Player& player) {
    prepare(player, 1);
    // The last contact's last mail stands between that conversation and its end.
    for (int mail = 0; mail < mailsPerContact; ++mail) {
        Player::stored(lastCharacter).mailFlag(mail).save(true);
        Player::stored(lastCharacter).mailReaded(mail).save(true);
    }
}

}  // namespace bench
