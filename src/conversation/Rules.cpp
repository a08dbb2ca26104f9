/*
 * Turns answers into affection and draws the random waits and answer orders that pace a
 * conversation.
 */
#include "conversation/Rules.h"

#include "engine/core/Runtime.h"

namespace tessaroune {
namespace {

constexpr int firstLateMessage = 9;
constexpr int messagesBetweenPauses = 5;

struct SecondsRange {
    int low;
    int high;

    int draw() const { return engine::randomInt(low, high); }
};

constexpr SecondsRange readingTime{20, 60};
constexpr SecondsRange writingTime{40, 120};
constexpr SecondsRange lateMessageTime{100, 300};  ///< Includes the reading.
constexpr SecondsRange pauseTime{300, 400};

constexpr int warmGain = 10;
constexpr int hurtfulLoss = 30;

bool isSlowToWrite(int character) {
    return character == 2 || character == 3 || character == 4 || character == 9;
}

}  // namespace

int affectionChange(Reply reply) {
    if (reply == Reply::warm) return warmGain;
    return reply == Reply::hurtful ? -hurtfulLoss : 0;
}

Waits drawWaits(int character, int message, bool doubleSpeed) {
    const int speed = doubleSpeed ? 2 : 1;
    const int read = readingTime.draw() / speed;

    // Later cases replace earlier ones, so message 14 takes a pause although it is also late. With
    // double speed and a reading of 40 drawn, read is 20; a pause of 300 makes next 320, a slow
    // writer 480, and the speed 240.
    int next = writingTime.draw() + read;
    if (message >= firstLateMessage) next = lateMessageTime.draw();
    if ((message + 1) % messagesBetweenPauses == 0) next = pauseTime.draw() + read;
    if (isSlowToWrite(character)) next = next * 3 / 2;
    return {.read = read, .next = next / speed};
}

std::array<int, choiceCount> drawAnswerOrder() {
    const int first = engine::randomInt(0, 2);
    int second = first;
    while (second == first) second = engine::randomInt(0, 2);
    // The three indices add up to 3, so the last is what remains: 2 and 0 leave 1.
    return {first, second, 3 - first - second};
}

}  // namespace tessaroune
