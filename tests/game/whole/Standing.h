#pragma once

#include <map>
#include <ostream>
#include <string>

#include "game/support/Player.h"

namespace testing_support {

/// What the player has achieved with one contact, as the next launch would read it from the save.
struct Standing {
    /// A digit for each answer given, in order.
    std::string answers;
    int affection = 0;
    int mailsRead = 0;
    bool ended = false;

    bool endedWell() const { return ended && affection >= tessaroune::affectionForGoodEnd; }

    friend bool operator==(const Standing&, const Standing&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Standing& standing);
};

/// By the contact's part of its stored keys, such as "F_3".
using Standings = std::map<std::string, Standing>;

std::string contactId(Route route, int character);
Standing standingOf(Route route, int character);
/// Of every contact on both routes.
Standings standings();

/// The route being played.
Route currentRoute();

/// Takes the open chat one step further: waits for the contact, and then reads the mail, gives this answer,
/// or starts again after a bad end. A good end is left as it is.
void makeMove(Player& player, int character, Reply reply);

}  // namespace testing_support
