/*
 * Runs the launched application through trips to the background and back, and checks what stops,
 * what resumes and which reminders are scheduled. Time is the host's clock, which the tests move
 * by hand, so hours away cost nothing. Going to the background schedules reminders and coming back
 * cancels them; the tests therefore read them from the calls that the Java side recorded. The
 * story state behind a reminder is written straight into the save before the trip.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Strings.h"
#include "game/support/GameFixture.h"
#include "services/LocaleManager.h"
#include "services/NotificationManager.h"
#include "shell/Game.h"
#include "shell/ads/AdsManager.h"
#include "shell/tapping/Trillion.h"
#include "support/Sound.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

struct LifeCycle : testing::Test, GameFixture {
    // The Java side has to be attached before the launch, because a game without one plays on
    // neutral results and records no calls.
    LifeCycle() {
        java();
        launchGame();
    }

    // The clock moves between the two events, so the game sees the whole span as time in the
    // background.
    void stayAway(std::chrono::seconds span) {
        engine().enterBackground();
        host.clock += static_cast<double>(span.count());
        engine().enterForeground();
    }

    /// The reminders of one trip to the background whose identifier holds `kind`, each as "text, identifier,
    /// minutes, seconds".
    std::vector<std::string> reminders(const std::string& kind) {
        // Calls of earlier trips are cleared; otherwise their reminders would be found again.
        java().clearCalls();
        stayAway(0s);
        std::vector<std::string> found;
        for (const std::string& call : java().calls("scheduleNotification")) {
            // The text comes last to be trusted with brackets: the first "(" belongs to the method
            // name, and the ending is searched from the back. If the ending is absent, the rest of
            // the call is kept whole and the comparison shows it.
            const auto start = call.find('(') + 1;
            if (engine::contains(call, kind))
                found.push_back(call.substr(start, call.rfind(", false, 0)") - start));
        }
        return found;
    }

    /// The contact's next message is due in that many seconds.
    static saved::Contact awaitReply(Route route, int character, int seconds, const std::string& text) {
        const saved::Contact contact(route, character);
        contact.isAnswered().save(true);
        contact.randomWait().save(300);
        // The reply is due 300 seconds after the last answer, so that answer is placed at now +
        // seconds - 300. For 120 seconds it lies 180 seconds back; a negative number makes the
        // reply overdue.
        contact.lastAnswerTime().save(engine::now() + seconds - 300);
        contact.notiText().save(text);
        return contact;
    }
};

TEST_F(LifeCycle, LaunchesIntoTheSplash) {
    EXPECT_EQ(host.windowTitle, "Tessaroune");
    EXPECT_EQ(host.surfaceFormat.depth, 24);
    EXPECT_TRUE(Game::getInstance().isDebugMode());
    EXPECT_TRUE(seesPicture("splash.png"));
}

TEST_F(LifeCycle, StandsStillInTheBackgroundAndCancelsItsRemindersOnReturn) {
    engine().enterBackground();
    EXPECT_FALSE(engine::director().isAnimating());
    EXPECT_TRUE(AdsManager::getInstance().isPaused());
    // Reminders are scheduled on the way out, so they exist before the return and are gone after
    // it.
    EXPECT_NE(NotificationManager::getInstance().getScheduledNotifications(), "");

    engine().enterForeground();
    EXPECT_TRUE(engine::director().isAnimating());
    EXPECT_FALSE(AdsManager::getInstance().isPaused());
    EXPECT_EQ(NotificationManager::getInstance().getScheduledNotifications(), "");
}

TEST_F(LifeCycle, SoundComesBackWithThePlayerUnlessAVideoIsUp) {
    auto& sounds = engine::AudioEngine::getInstance();
    sounds.useLoopback(sampleRate);
    sounds.play(dataFolder.write("tone.wav", staircaseWav({0.5F})), true, 1);
    // The tone has a level of 0.5, so a threshold at half of that tells playing from silence.
    const auto isHeard = [] { return listen(0.2) > 0.25F; };

    engine().enterBackground();
    EXPECT_FALSE(isHeard());
    engine().enterForeground();
    EXPECT_TRUE(isHeard());

    java().raise("onAdsVideoStarted");
    // The event is heard in the next frame; without it the game would go to the background not
    // knowing of the video.
    frame();
    stayAway(1s);
    // Returning to the foreground must not bring the sound back under a video. Only the closed
    // event below does.
    EXPECT_FALSE(isHeard());
    java().raise("onAdsVideoClosed");
    frame();
    EXPECT_TRUE(isHeard());
}

TEST_F(LifeCycle, RemindsAfterOneTwoAndThreeDaysInVaryingWords) {
    std::set<std::string> expected;
    for (int day = 1; day <= 3; ++day) {
        const std::string id = "TEXT_NOTIFICATION_DAY_" + std::to_string(day);
        for (const char* variant : {"_1", "_2", "_3"}) {
            // Days are given in minutes: 1440, 2880 and 4320, with no seconds. Three days in three
            // wordings make nine entries.
            expected.insert(engine::format("%s, %s, %d, 0", LocalizedString(id + variant, "?").c_str(),
                                           id.c_str(), day * 1440));
        }
    }
    std::set<std::string> seen;
    // One trip shows one wording for a day, so many trips are collected. If the wordings are
    // equally likely, a given one stays unseen with a chance of (2/3)^40, about one in ten
    // million.
    for (int trip = 0; trip < 40; ++trip)
        std::ranges::copy(reminders("_DAY_"), std::inserter(seen, seen.end()));
    // Equality also rules out a wording or a time that is not on the list.
    EXPECT_EQ(seen, expected);
}

TEST_F(LifeCycle, RemindsOfEveryReplyOnItsWay) {
    int character = 0;
    // Minutes and seconds together must give the delay: 119 is 1 and 59, and 200 is 1 and 140.
    // Overdue replies keep a negative number of seconds.
    for (const int seconds : {120, 119, 200, 60, 45, -30}) awaitReply(Route::F(), character++, seconds, "Hi");
    // This contact and the next two would be due in ten seconds, but must stay out: one story has
    // ended, one waits for the player, and one belongs to the other route.
    awaitReply(Route::F(), 6, 10, "ended").isEnd().save(true);
    awaitReply(Route::F(), 7, 10, "the player's turn").isAnswered().save(false);
    awaitReply(Route::M(), 8, 10, "other route");

    EXPECT_THAT(
        reminders("randomWait"),
        ElementsAre("Hi, randomWait_F_0, 2, 0", "Hi, randomWait_F_1, 1, 59", "Hi, randomWait_F_2, 1, 140",
                    "Hi, randomWait_F_3, 1, 0", "Hi, randomWait_F_4, 0, 45", "Hi, randomWait_F_5, 0, -30"));
    // Gender 0 selects the other route, so now only the contact left out before is reminded of.
    Game::getInstance().gender = 0;
    EXPECT_THAT(reminders("randomWait"), ElementsAre("other route, randomWait_M_8, 0, 10"));
}

TEST_F(LifeCycle, RemindsOfEveryContactStillToArrive) {
    Game::getInstance().contectNum = 8;
    saved::Contact(Route::F(), 4).notiText().save("Four");
    saved::Contact(Route::F(), 5).notiText().save("Five");
    // The clock now moves a second with each reading. Were it read once per contact, the delays
    // would no longer be whole minutes apart.
    host.secondsPerReading = 1;
    EXPECT_THAT(reminders("Frist"),
                ElementsAre("Four, FristMessage_M_4, 720, 0", "Five, FristMessage_M_5, 780, 0"))
        << "all are counted from one reading of the clock";
    // The cases below calculate from now() and compare exact seconds, so the clock has to stand
    // still again.
    host.secondsPerReading = 0;

    // One contact more has arrived, which leaves only the last, due 780 minutes or 46800 seconds
    // after the first play.
    Game::getInstance().contectNum = 9;
    for (const auto& [seconds, split] : std::vector<std::pair<int, std::string>>{{3725, "62, 5"},
                                                                                 {61, "1, 1"},
                                                                                 {60, "1, 0"},
                                                                                 {45, "0, 45"},
                                                                                 {-120, "-2, 0"},
                                                                                 {-125, "0, -125"}}) {
        // Places the first play so that exactly `seconds` are left. 3725 becomes 62 minutes and 5
        // seconds; -120 stays in whole minutes, whereas -125 is passed on entirely as seconds.
        saved::firstPlayTime().save(engine::now() + seconds - 46800);
        EXPECT_THAT(reminders("Frist"), ElementsAre("Five, FristMessage_M_5, " + split));
    }

    Game::getInstance().contectNum = 10;
    EXPECT_THAT(reminders("Frist"), IsEmpty());
}

TEST_F(LifeCycle, ADueReminderReachesTheDesktop) {
    // Overdue but without text: it must not start the program, so only one run is expected below.
    awaitReply(Route::F(), 0, -5, "");
    awaitReply(Route::F(), 1, -5, R"(--ハナ: $HOME 🌸 \o/ R&B <3>)");
    awaitReply(Route::F(), 2, 200, "not yet");
    engine().enterBackground();

    // The program runs in the background of the real machine, so its result has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return !java().runsOf("notify-send").empty(); }));
    // "--" ends the options, so a text with leading dashes is not taken for one. The raw strings
    // show the arguments as they arrive: the backslash doubled, the markup signs escaped, and
    // $HOME not expanded.
    EXPECT_THAT(java().runsOf("notify-send"),
                ElementsAre(ElementsAre("--app-name=Tessaroune", "--", "Tessaroune",
                                        R"(--ハナ: $HOME 🌸 \\o/ R&amp;B &lt;3&gt;)")));
    EXPECT_FALSE(NotificationManager::getInstance().isNotificationScheduled("randomWait_F_1"));
    EXPECT_TRUE(NotificationManager::getInstance().isNotificationScheduled("randomWait_F_2"));
}

TEST_F(LifeCycle, EveryThirdCountedReturnShowsAnInterstitial) {
    std::vector<std::size_t> shown;
    for (int trip = 1; trip <= 7; ++trip) {
        // The Java side keeps its session over the second trip.
        if (trip == 2) java().mute("pauseAdsLoading");
        stayAway(1s);
        java().restore("pauseAdsLoading");
        shown.push_back(java().calls("showAdmobInterstitial").size());
    }
    // The numbers are running totals. Trip 2 does not count, so trips 1, 3 and 4 lead to the first
    // interstitial and trips 5, 6 and 7 to the second.
    EXPECT_THAT(shown, ElementsAre(0, 0, 0, 1, 1, 1, 2));
}

TEST_F(LifeCycle, TheTappingEconomyEarnsOnlyForTheTimeAwayEvenWithRemindersOff) {
    saved::isPushUpOn().save(false);
    const auto score = [] { return Game::getInstance().trillion->score; };
    const std::int64_t rate = Game::getInstance().trillion->getTotalProduceRate();
    // With a rate of 0 the comparisons below would hold whatever the time away.
    ASSERT_GT(rate, 0);

    // These seconds pass in the foreground and must earn nothing, so the score after the trip is
    // 7000 times the rate and not 7500.
    host.clock += 500;
    stayAway(7000s);
    EXPECT_EQ(score(), 7000 * rate);
    EXPECT_THAT(java().calls("scheduleNotification"), IsEmpty());

    quit();
    host.clock += 100;
    launchGame();
    // The 100 seconds between quitting and launching count as time away and are added to the saved
    // score.
    EXPECT_EQ(score(), 7100 * rate);
}

}  // namespace
}  // namespace tessaroune
