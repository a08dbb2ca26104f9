#include "conversation/Rules.h"

#include "engine/core/Runtime.h"

namespace tessaroune {
namespace {

constexpr int firstLateMessage = 9;
constexpr int messagesBetweenPauses = 5;

bool isSlowToWrite(int character) {
    return character == 2 || character == 3 || character == 4 || character == 9;
}

}  // namespace

int affectionChange(Reply reply) {
    if (reply == Reply::warm) return 10;
    return reply == Reply::hurtful ? -30 : 0;
}

Waits drawWaits(int character, int message, bool doubleSpeed) {
    using engine::randomInt;
    const int speed = doubleSpeed ? 2 : 1;
    const int read = randomInt(20, 60) / speed;

    int next = randomInt(40, 120) + read;
    if (message >= firstLateMessage) next = randomInt(100, 300);
    if ((message + 1) % messagesBetweenPauses == 0) next = randomInt(300, 400) + read;
    if (isSlowToWrite(character)) next = next * 3 / 2;
    return {.read = read, .next = next / speed};
}

std::array<int, choiceCount> drawAnswerOrder() {
    const int first = engine::randomInt(0, 2);
    int second = first;
    while (second == first) second = engine::randomInt(0, 2);
    return {first, second, 3 - first - second};
}

}  // namespace tessaroune
