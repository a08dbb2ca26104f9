/*
 * Turns stored instants into local notifications, each handed over as a delay in minutes and
 * seconds. One call makes three passes: the come-back texts, the replies owed on the current
 * route, and the contacts still to arrive. Replies and arrivals count from stored times and not
 * from the call, so a later call gives shorter delays for the same events. The app cancels
 * everything when it returns to the foreground, and the next departure schedules afresh.
 */
#include "shell/Reminders.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/LocaleManager.h"
#include "services/NotificationManager.h"
#include "shell/Game.h"

namespace tessaroune {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerDay = 24 * 60;
constexpr int comebackDays = 3;
constexpr int comebackVariants = 3;

/// The Java side adds the two up. Either is negative for something overdue.
struct Delay {
    int minutes;
    int seconds;
};

// Carries one minute at most, except at exactly 120 seconds, which give {2, 0}. 90 gives {1, 30}
// and 150 gives {1, 90}, which still adds up; negative counts stay whole in the seconds.
Delay replyDelay(int seconds) {
    if (seconds == 2 * secondsPerMinute) return {2, 0};
    return seconds >= secondsPerMinute ? Delay{1, seconds - secondsPerMinute} : Delay{0, seconds};
}

// Splits fully: 150 gives {2, 30}, 60 gives {1, 0} and 45 stays {0, 45}. Below zero only whole
// minutes are split, so -120 gives {-2, 0} but -90 gives {0, -90}.
Delay arrivalDelay(int seconds) {
    const bool split = seconds > secondsPerMinute || seconds % secondsPerMinute == 0;
    return split ? Delay{seconds / secondsPerMinute, seconds % secondsPerMinute} : Delay{0, seconds};
}

// The difference is taken in 64 bits before it is narrowed. It is negative once the instant has
// passed.
int secondsUntil(std::int64_t instant) {
    return static_cast<int>(instant - engine::now());
}

void schedule(const std::string& text, const std::string& identifier, Delay delay) {
    NotificationManager::getInstance().scheduleNotification(text, identifier, delay.minutes, delay.seconds,
                                                            false, 0);
}

void scheduleComebacks() {
    for (int day = 1; day <= comebackDays; ++day) {
        // The identifier names the day and not the variant, so a day keeps the same one whichever
        // text is drawn. Day 2 is due after 2 * 1440 = 2880 minutes.
        const std::string identifier = engine::format("TEXT_NOTIFICATION_DAY_%d", day);
        const int variant = std::rand() % comebackVariants + 1;
        schedule(LocalizedString(identifier + '_' + std::to_string(variant)), identifier,
                 {day * minutesPerDay, 0});
    }
}

void scheduleReplies(Route route) {
    for (int character = 0; character < contactCount; ++character) {
        const saved::Contact contact(route, character);
        // A contact with nothing stored has not written yet, and owes no reply.
        if (!contact.isAnswered().loadOr(false) || contact.isEnd().load()) continue;
        // Used twice: its value is the length of the wait, and its key identifies the
        // notification.
        const saved::Number wait = contact.randomWait();
        const int seconds = secondsUntil(contact.lastAnswerTime().load() + wait.load());
        schedule(contact.notiText().load(), wait.key, replyDelay(seconds));
    }
}

/// All from one reading of the clock, which is also the first play's when none is stored.
void scheduleArrivals(Route route, int arrived) {
    const std::int64_t now = engine::now();
    saved::Instant firstPlayTime = saved::firstPlayTime();
    firstPlayTime.fallback = now;
    const std::int64_t firstPlay = firstPlayTime.load();
    engine::log("contectnum:%d", arrived);
    // A slot is a place in the order of arrival, not a character. The first `arrived` slots are
    // over, and with all of them over the loop does not run.
    for (int slot = arrived; slot < contactCount; ++slot) {
        const int character = Game::contactOrder.at(slot);
        // With 100 seconds played and a delay of 400, 300 remain. With no first play stored, the
        // whole delay does.
        const auto seconds = static_cast<int>(firstPlay + Game::contactArrivalDelays.at(slot) - now);
        schedule(saved::Contact(route, character).notiText().load(), route.textKey("FristMessage", character),
                 arrivalDelay(seconds));
    }
}

}  // namespace

void scheduleReminders() {
    const Game& game = Game::getInstance();
    scheduleComebacks();
    scheduleReplies(game.route());
    scheduleArrivals(game.route(), game.contectNum);
}

}  // namespace tessaroune
