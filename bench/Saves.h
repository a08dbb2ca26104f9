#pragma once

#include "game/support/Player.h"

/// The saves that are measured. All ten contacts have arrived in each.
namespace bench {

/// The contact with the longest conversation of either route.
inline constexpr int talkativeContact = 6;

/// Every conversation is at its last answer. The talkative contact and four more wait for the player; the
/// other five will write in ten minutes.
void prepareLateGame(testing_support::Player& player);

/// Every conversation has ended well, so each chat has its full length and each album its gift.
void prepareFinishedGame(testing_support::Player& player);

}  // namespace bench
