/*
 * Holds the story tables of both routes and answers questions about them. scenarioOf picks the
 * table, in which each mail names its sender by the index in that table's own senders, and
 * firstMailSlot adds up exchanges from the same mails.
 */
#include "conversation/Scenario.h"

#include "services/LocaleManager.h"

namespace tessaroune {

std::string Sender::name(Route route) const {
    // An entry without a list must have a signature, since a string cannot be made from a null
    // pointer.
    return list ? LocalizedStringAt(list, {route.gender(), character}) : signature;
}

const Scenario& scenarioOf(Route route) {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Scenario women{
        .messageCounts = {20, 20, 20, 20, 19, 20, 21, 20, 20, 19},
        .senders = {{{"NAME", 0}, {"NAME", 9}, {.signature = "霧堂"}, {"NAME", 6}}},
        .mails = {{.entry = 3, .beforeMessage = 17, .exchanges = 3, .endsWithReply = false, .sender = 0},
                  {.entry = 4, .beforeMessage = 10, .exchanges = 3, .endsWithReply = true, .sender = 1},
                  {.entry = 6, .beforeMessage = 15, .exchanges = 2, .endsWithReply = true, .sender = 1},
                  {.entry = 7, .beforeMessage = 12, .exchanges = 2, .endsWithReply = false, .sender = 2},
                  {.entry = 8, .beforeMessage = 12, .exchanges = 2, .endsWithReply = false, .sender = 3},
                  {.entry = 9, .beforeMessage = 13, .exchanges = 4, .endsWithReply = false, .sender = 0},
                  {.entry = 10, .beforeMessage = 18, .exchanges = 2, .endsWithReply = false, .sender = 0}},
    };
    static const Scenario men{
        .messageCounts = {20, 20, 20, 20, 20, 20, 20, 20, 20, 19},
        .senders = {{{"TALK_NAME", 9}, {"NAME", 5}, {"NAME", 0}, {"NAME", 8}}},
        .mails = {{.entry = 1, .beforeMessage = 10, .exchanges = 3, .endsWithReply = false, .sender = 0},
                  {.entry = 5, .beforeMessage = 15, .exchanges = 3, .endsWithReply = false, .sender = 0},
                  {.entry = 9, .beforeMessage = 14, .exchanges = 2, .endsWithReply = true, .sender = 1},
                  {.entry = 10, .beforeMessage = 16, .exchanges = 2, .endsWithReply = false, .sender = 2},
                  {.entry = 11, .beforeMessage = 18, .exchanges = 1, .endsWithReply = true, .sender = 3}},
    };
    return route == Route::F() ? women : men;
}

int firstMailSlot(Route route, int mail) {
    int slot = 0;
    for (const MailScript& earlier : scenarioOf(route).mails) {
        // Only the last character's earlier mails count. On the men's route mail 2 follows entries
        // 9 and 10 with 2 exchanges each, so it starts at slot 4. For mail 0 the range is empty
        // and the slot is 0.
        if (earlier.entry >= lastCharacter && earlier.entry < lastCharacter + mail) slot += earlier.exchanges;
    }
    return slot;
}

}  // namespace tessaroune
