/*
 * Plays the whole game on both routes, once in each of four languages, and reads every text that
 * appears on the way. The stages build on each other: a bad end and a restart with the first
 * contact, a stretch at double speed, then every contact of the route to its gift, and the same on
 * the other route. Proofreading hangs on the driver's afterStep, so the stages need not ask for
 * it.
 */
#include <gmock/gmock.h>

#include <regex>
#include <unordered_set>

#include "game/whole/Dice.h"
#include "game/whole/Standing.h"
#include "shell/Pictures.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using testing::Contains;

struct Start {
    const char* name;
    Language language;
    Route route;

    friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

/// Every frame is proofread, and the driver fails on any missing picture.
class Playthrough : public testing::TestWithParam<Start>, public Player {
protected:
    Playthrough() {
        java();
        // The dice are seeded by language, so each language plays a different game, but the same
        // one in every run.
        host.seed = dice.generator()();
        afterStep = [this] { proofread(); };
    }

    // Three things give a forgotten translation away: a key such as TALK_TAG_2 or a lone word in
    // capitals, a picture's file name, and an unfilled %d or %s. HEIGHT and the other captions are
    // exempt only from the rule on lone words.
    void proofread() {
        // The English captions of a card are in capitals too.
        static const std::regex key(
            R"([A-Z]{2,}_[A-Z0-9]|^(?!AGE|HEIGHT|WORK|RELATIONSHIP)[A-Z]{3,}$|\.(png|jpg)|%[ds])");
        // The search serves as a walk over all nodes: the predicate returns false, so nothing is
        // collected. A text is checked only when first seen, so a bad one fails once and not after
        // every step.
        findAll([this](const engine::Node& node) {
            if (const auto [words, isNew] = textsRead.insert(textOf(node)); isNew) {
                EXPECT_FALSE(std::regex_search(*words, key)) << "a key is shown: " << *words;
            }
            return false;
        });
    }

    /// With the first contact, just after the opening.
    void goWrongAndStartAgain() {
        openChat(0);
        answer(Reply::hurtful);
        waitForContact();
        scrollToAndTap(withPicture("TL/frame_tl_movie.png"));
        sayYes();
        wait(1s);
        EXPECT_TRUE(sees("50%")) << "the video gave no affection";

        playToEnd(Reply::hurtful);
        EXPECT_TRUE(sees("0%"));
        tapEndFrame();
        EXPECT_TRUE(sees("BAD END.."));
        sayYes();
        // The restart clears the answers and lifts the affection from the 0 of the bad end back to
        // 50.
        EXPECT_EQ(standingOf(currentRoute(), 0), (Standing{.answers = "", .affection = 50}));
        closeChat();
    }

    void playAtDoubleSpeed() {
        openTab(Tab::talk);
        wait(7min);
        scrollToAndTap(withPicture("video/btn_movie.png"));
        sayYes();
        sayNo();
        EXPECT_TRUE(sees(text("TALK_TAG_2")));

        // This early in a conversation a wait lasts up to three minutes at the usual speed.
        openChat(0);
        answer(Reply::warm);
        waitForContact();
        answer(Reply::warm);
        // At double speed 76 seconds do the work of 152.
        wait(76s);
        EXPECT_TRUE(hasMessageWaiting(0));
        closeChat();
    }

    void winOver(int character) {
        SCOPED_TRACE(contactId(currentRoute(), character));
        openCard(character);
        closeCard();
        openChat(character);
        // The break can fall before any answer or late in the conversation. If the conversation
        // ends in fewer moves than breakAt, there is none.
        const int breakAt = dice.between(0, 2 * messageCount(character));
        // A failure also ends the loop, which could otherwise run forever on a conversation that
        // is stuck.
        for (int move = 0; !hasEnded(character) && !HasFailure(); ++move) {
            makeMove(*this, character, Reply::warm);
            if (move == breakAt) {
                takeABreak();
                openChat(character);
            }
            frame(12min);
        }

        const auto shown = chatTexts();
        // The chat must show every message, those from before the break included.
        for (int index = 0; index < messageCount(character); ++index) {
            EXPECT_THAT(shown, Contains(message(character, index)));
        }
        tapEndFrame();
        sayYes();
        EXPECT_TRUE(seesPicture(pictures::gift(character)));
        leaveGift();
        if (seesPicture("review/prpfile_close.png")) tapPicture("review/prpfile_close.png");
        closeChat();
    }

    void takeABreak() {
        const Standings before = standings();
        relaunch(dice.between(0, 120) * 1min);
        EXPECT_EQ(standings(), before);
    }

    void finishRoute() {
        int mailsRead = 0;
        // Contacts arrive with time. While contectNum is 3, slots 0 to 2 are open, and slot 3
        // needs further launches three hours apart.
        for (int slot = 0; slot < contactCount && !HasFailure(); ++slot) {
            while (Game::getInstance().contectNum <= slot) relaunch(3h);
            const int character = Game::contactOrder.at(slot);
            winOver(character);
            mailsRead += standingOf(currentRoute(), character).mailsRead;
        }
        // Each mail of the route must have been read with one contact or another, and none counted
        // twice.
        EXPECT_EQ(mailsRead, std::ssize(scenarioOf(currentRoute()).mails));
        openTab(Tab::presents);
        EXPECT_EQ(std::ssize(findAll(withPicture("present/complete.png"))), contactCount);
    }

    Dice dice{static_cast<int>(GetParam().language)};
    std::unordered_set<std::string> textsRead;
};

TEST_P(Playthrough, FromTheFirstLaunchToEveryGift) {
    startNewGame(GetParam().language, GetParam().route);
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself.
    ASSERT_NO_FATAL_FAILURE(goWrongAndStartAgain());
    ASSERT_NO_FATAL_FAILURE(playAtDoubleSpeed());
    ASSERT_NO_FATAL_FAILURE(finishRoute());

    switchRoute();
    ASSERT_EQ(currentRoute(), GetParam().route.other());
    ASSERT_NO_FATAL_FAILURE(finishRoute());

    takeABreak();
    openTab(Tab::other);
    openOwnCard();
    EXPECT_TRUE(sees("40/40"));
    EXPECT_THAT(host.messages, testing::IsEmpty());
}

// Each route is the first one in two of the languages, so switching is played in both directions.
INSTANTIATE_TEST_SUITE_P(, Playthrough,
                         testing::Values(Start{"english", Language::english, Route::F()},
                                         Start{"japanese", Language::japanese, Route::M()},
                                         Start{"simplified", Language::simplifiedChinese, Route::M()},
                                         Start{"traditional", Language::traditionalChinese, Route::F()}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
