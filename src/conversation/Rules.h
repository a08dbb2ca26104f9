#pragma once

#include <array>

// The numbers that pace a conversation and decide how it ends.

namespace tessaroune {

/// A message's three answers, as the story lists them and as saves record them.
enum class Reply { warm = 0, hurtful = 1, neutral = 2 };

inline constexpr int choiceCount = 3;

inline constexpr int fullAffection = 100;
inline constexpr int affectionForGoodEnd = 80;

/// A video is offered at this affection or less, and is worth `affectionForVideo`.
inline constexpr int affectionInDanger = 20;
inline constexpr int affectionForVideo = 30;

/// What an answer adds to the affection.
int affectionChange(Reply reply);

/// Seconds from the player's answer until the contact has read it, and until the next delivery.
struct Waits {
    int read = 0;
    int next = 0;
};

/// The waits that will follow the answer to `message`, or the reading of the mail before it.
Waits drawWaits(int character, int message, bool doubleSpeed);

/// The answers in a random order.
std::array<int, choiceCount> drawAnswerOrder();

}  // namespace tessaroune
