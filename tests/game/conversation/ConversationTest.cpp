/*
 * Plays conversations by their rules alone: a test writes a save, starts the game on it and builds
 * the talk object for one character. After that only the host's clock and direct calls move the
 * talk on, so waits of minutes can be checked to the second. The fixture can also drop the talk
 * and rebuild it from the save, and what a test sees then has survived in storage. One
 * parameterised test plays whole stories this way; the others pin down single rules about waits,
 * stamps, mails and damaged saves.
 */
#include <gmock/gmock.h>

#include "conversation/Stamps.h"
#include "conversation/messageManager.h"
#include "game/support/Player.h"
#include "services/DataManager.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using MailCheck = messageManager::MailCheck;

/// One conversation, driven through its own operations, without a screen.
class Conversation : public testing::Test {
protected:
    void begin(const Progress& progress, Route route = Route::F()) {
        talk.reset();
        player.prepareSave({.route = route, .progress = {progress}});
        reopen(progress.character);
    }

    /// Quits, and picks the conversation up from the save.
    void reopen(int character) {
        talk.reset();
        player.startGame();
        talk.emplace(character);
    }

    // Zero lets the talk catch up with the present clock, which is how a first message arrives; a
    // negative number sets the clock back.
    void pass(int seconds) {
        player.host.clock += seconds;
        talk->update(0);
    }

    int send(Reply reply) {
        // The choices come in a shuffled order, so the reply is looked up by its words and not by
        // its place.
        const std::string words = Player::reply(talk->characterIndex, talk->questionNumber, reply);
        for (int choice = 0; choice < choiceCount; ++choice) {
            if (talk->getA(choice) == words) return talk->playerAnswer(choice);
        }
        ADD_FAILURE() << "not among the choices: " << words;
        talk->isEnd = true;
        return 0;
    }

    /// Answers every message so, quitting between any two steps. Returns the messages that a mail came
    /// before.
    std::vector<int> playToEnd(Reply reply) {
        const int character = talk->characterIndex;
        std::vector<int> mails;
        // The longest stories take 22 steps, either 21 messages and one mail or 19 and three, so
        // 30 leave room and still stop a conversation that is stuck.
        for (int steps = 0; steps < 30; ++steps) {
            // 690 seconds is the longest wait that the ConversationRules tests expect, so one pass
            // is enough for whatever comes next.
            pass(690);
            reopen(character);
            if (talk->isEnd) break;
            if (talk->messageReady()) {
                EXPECT_EQ(talk->getQ(), Player::message(character, talk->questionNumber));
                send(reply);
            } else {
                // Neither ended nor ready for an answer, the talk is held up by a mail;
                // questionNumber is already that of the message behind it.
                mails.push_back(talk->questionNumber);
                talk->mailRead();
            }
            reopen(character);
        }
        return mails;
    }

    Player player;
    std::optional<messageManager> talk;
};

struct Story {
    Route route;
    int character;
    // Counts the last message too, which takes no answer: with 20, the talk ends on number 19.
    int messages;
    std::vector<int> mailsBefore;

    friend void PrintTo(const Story& story, std::ostream* out) {
        *out << story.route.letter() << story.character;
    }
};

class EveryConversation : public Conversation, public testing::WithParamInterface<Story> {};

TEST_P(EveryConversation, ReachesEachEndAcrossRelaunches) {
    const Story& story = GetParam();
    begin({.character = story.character}, story.route);

    // Two hurtful replies take the affection from 50 to 20 and then to 0, and the talk ends with
    // its number already at 2.
    EXPECT_THAT(playToEnd(Reply::hurtful), testing::IsEmpty());
    EXPECT_TRUE(talk->isEnd);
    EXPECT_EQ(talk->motion, 0);
    EXPECT_EQ(talk->questionNumber, 2);

    talk->retry();
    // Neutral replies leave the 50 as it is, so the last message is reached without enough
    // affection for a good end.
    EXPECT_EQ(playToEnd(Reply::neutral), story.mailsBefore);
    EXPECT_TRUE(talk->isEnd);
    EXPECT_FALSE(talk->hasEndedWell());

    talk->retry();
    // Set after the restart, so that the restart cannot be what clears it.
    talk->stored().giftSee().save(true);
    EXPECT_EQ(playToEnd(Reply::warm), story.mailsBefore);
    EXPECT_TRUE(talk->hasEndedWell());
    EXPECT_EQ(talk->questionNumber, story.messages - 1);
    EXPECT_FALSE(talk->stored().giftSee().load());
    EXPECT_EQ(talk->answerGivenTo(5), Player::reply(story.character, 5, Reply::warm));
    EXPECT_FALSE(saved::Contact(story.route.other(), story.character).isEnd().load());
}

const Route F = Route::F();
const Route M = Route::M();
// {F, 9, 19, {13, 18}} stands for messages 0 to 18 with mails before 13 and 18.
INSTANTIATE_TEST_SUITE_P(
    , EveryConversation,
    testing::ValuesIn(std::vector<Story>{
        {F, 0, 20, {}},   {F, 1, 20, {}},   {F, 2, 20, {}},   {F, 3, 20, {17}}, {F, 4, 19, {10}},
        {F, 5, 20, {}},   {F, 6, 21, {15}}, {F, 7, 20, {12}}, {F, 8, 20, {12}}, {F, 9, 19, {13, 18}},
        {M, 0, 20, {}},   {M, 1, 20, {10}}, {M, 2, 20, {}},   {M, 3, 20, {}},   {M, 4, 20, {}},
        {M, 5, 20, {15}}, {M, 6, 20, {}},   {M, 7, 20, {}},   {M, 8, 20, {}},   {M, 9, 19, {14, 16, 18}}}),
    testing::PrintToStringParamName());

TEST_F(Conversation, ReadsAndWritesExactlyWhenTheWaitsHavePassed) {
    begin({});
    pass(0);
    // Both waits are saved when the message arrives, before it is answered, so they can be read
    // here and used below.
    const int read = talk->stored().randomReadWait().load();
    const int next = talk->stored().randomWait().load();
    EXPECT_FALSE(talk->Readed(true));
    EXPECT_TRUE(talk->Readed(false));
    pass(5000);
    send(Reply::neutral);

    pass(-3600);
    EXPECT_FALSE(talk->partnerRead) << "the clock was set back";
    // Undoes the hour and stops one second short. With waits of 20 and 60, the checks fall on
    // seconds 19, 20, 59 and 60 after the answer.
    pass(3600 + read - 1);
    EXPECT_FALSE(talk->partnerRead);
    pass(1);
    EXPECT_TRUE(talk->partnerRead);
    pass(next - read - 1);
    EXPECT_FALSE(talk->messageReady());
    pass(1);
    EXPECT_TRUE(talk->messageReady());
    EXPECT_FALSE(talk->partnerRead);
    EXPECT_FALSE(talk->Readed(false));
}

TEST_F(Conversation, DoubleSpeedHalvesTheRunningWaitInMemoryAndLaterOnesForGood) {
    begin({});
    pass(0);
    send(Reply::neutral);
    const int next = talk->stored().randomWait().load();

    talk->doubleTime(true);
    // Halved in whole seconds: a wait of 121 becomes 60, so nothing may come at 59 and the message
    // must at 60.
    pass(next / 2 - 1);
    EXPECT_FALSE(talk->messageReady());
    EXPECT_EQ(talk->stored().randomWait().load(), next);
    pass(1);
    EXPECT_TRUE(talk->messageReady());
    EXPECT_LE(talk->stored().randomWait().load(), 75);
}

TEST_F(Conversation, AnswersMoveTheAffectionWithinItsBounds) {
    struct Case {
        int before;
        Reply reply;
        int result, after;
    };
    // A warm reply adds 10, a neutral one nothing, and a hurtful one takes 30. 95 stops at 100, a
    // saved 130 is pulled down to 100 even by a neutral reply, and of 31 and 30 only the second
    // reaches 0 and ends the talk.
    for (const Case& c : {Case{50, Reply::warm, 1, 60},
                          {95, Reply::warm, 1, 100},
                          {130, Reply::neutral, 0, 100},
                          {31, Reply::hurtful, -1, 1},
                          {30, Reply::hurtful, -1, 0}}) {
        begin({.affection = c.before});
        pass(0);
        EXPECT_EQ(send(c.reply), c.result);
        EXPECT_EQ(talk->motion, c.after);
        EXPECT_EQ(talk->isEnd, c.after == 0);
    }
}

TEST_F(Conversation, MessagesAreStampedWhenTheyWereDue) {
    begin({.character = 9});
    saved::startTime().save("20251231235500");
    // Nearly 28 hours go by before the update, so a stamp taken from the moment of the update
    // would not match.
    pass(100'000);
    EXPECT_EQ(talk->getQTime(0), 20260101000300) << "eight minutes after the first play";
    EXPECT_EQ(talk->getQTime(1), 200010011200);
    EXPECT_EQ(talk->getATime(0), 200010001200);

    send(Reply::warm);
    EXPECT_EQ(std::to_string(talk->getATime(0)), localStamp(engine::now()));
    const std::int64_t due = engine::now() + talk->stored().randomWait().load();
    pass(100'000);
    EXPECT_EQ(std::to_string(talk->getQTime(1)), localStamp(due));

    talk->retry();
    pass(0);
    EXPECT_EQ(std::to_string(talk->getQTime(0)), localStamp(engine::now()));
}

TEST_F(Conversation, TheMessageAfterAMailIsStampedFromTheAnswerBeforeTheMail) {
    begin({.character = 4, .message = 9});
    pass(0);
    send(Reply::warm);
    const std::int64_t answered = engine::now();
    pass(100'000);
    talk->mailRead();
    const int wait = talk->stored().randomWait().load();
    pass(wait);
    // Reading the mail restarts the wait but not the stamp: with an answer at t and a wait of 400,
    // the message comes at t + 100,400 and shows t + 400.
    EXPECT_EQ(std::to_string(talk->getQTime(10)), localStamp(answered + wait));
}

TEST_F(Conversation, AMessageAfterADamagedStampGetsTheCurrentTime) {
    begin({.message = 3});
    // Has to be in place before the update, which works out the time of message 3 from the answer
    // to message 2.
    talk->stored().answerTime(2).save("2025");
    pass(0);
    EXPECT_EQ(std::to_string(talk->getQTime(3)), localStamp(engine::now()));
    EXPECT_EQ(talk->getATime(2), 200010001200);
}

TEST_F(Conversation, AMailIsAnnouncedUntilItIsRead) {
    begin({.character = 4, .message = 9});
    const std::string notice = LocalizedStringAt("NAME", {1, 9}) + LocalizedString("RECEIVE_MSG");
    pass(0);
    EXPECT_EQ(talk->checkNotiMail(MailCheck::arrivingNext), "");
    send(Reply::warm);
    EXPECT_EQ(talk->checkNotiMail(MailCheck::unread), "");
    EXPECT_EQ(talk->checkNotiMail(MailCheck::arrivingNext), notice);
    EXPECT_EQ(talk->stored().notiText().load(), notice);

    pass(690);
    pass(100'000);
    EXPECT_FALSE(talk->messageReady());
    EXPECT_EQ(talk->checkNotiMail(MailCheck::unread), notice);

    talk->mailRead();
    const std::int64_t readAt = engine::now();
    EXPECT_EQ(talk->checkNotiMail(MailCheck::unread), "");
    pass(10);
    talk->mailRead();
    EXPECT_EQ(talk->stored().lastAnswerTime().load(), readAt) << "reading it again must not restart the wait";
}

TEST_F(Conversation, RereadingAnEarlierMailDoesNotSpendTheNext) {
    // On this route mails come before 14, 16 and 18. After answer 15 the mail before 16, with
    // index 1, is still on its way, so reading now can only mean the earlier one.
    begin({.character = 9, .message = 15}, Route::M());
    pass(0);
    send(Reply::warm);
    talk->mailRead();
    EXPECT_FALSE(talk->stored().mailReaded(1).load());

    pass(690);
    ASSERT_EQ(talk->waitingMail(), 1);
    talk->stored().mailReaded(1).save(true);  // As a save that is stuck already has it.
    // The read mark alone must not turn this call into nothing, or the waiting mail would block
    // the talk for good.
    talk->mailRead();
    pass(690);
    EXPECT_TRUE(talk->messageReady());
}

TEST_F(Conversation, OnlyTheLastCharactersRestartClearsItsFurtherMails) {
    begin({.character = 9, .message = 18}, Route::M());
    saved::Contact(Route::F(), 9).mailFlag(1).save(true);
    messageManager(3).retry();
    EXPECT_TRUE(talk->isMailDelivered(1));
    talk->retry();
    EXPECT_FALSE(talk->isMailDelivered(1));
    EXPECT_FALSE(talk->stored().mailReaded(1).load());
    EXPECT_TRUE(saved::Contact(Route::F(), 9).mailFlag(1).load());
}

TEST_F(Conversation, TellsTheFactsOfItsMails) {
    const auto facts = [this](const std::string& number) {
        // The first mail's keys have no number; later ones end in 2 and 3. A missing mail gives -1
        // but an empty Icon, hence the two spaces in the expected text.
        std::string all;
        for (const char* key : {"No", "Icon", "Mailed", "Qend"}) all += talk->getMData(key + number) + ' ';
        return all;
    };
    begin({.character = 7});
    EXPECT_EQ(facts(""), "12 3 2 0 ");
    EXPECT_EQ(facts("3"), "-1  -1 -1 ");
    EXPECT_EQ(talk->getMData("Name"), "霧堂");
    EXPECT_EQ(talk->getMData("Name4"), "");

    begin({.character = 0});
    EXPECT_EQ(facts(""), "-1  -1 -1 ");

    begin({.character = 9}, Route::M());
    EXPECT_EQ(facts(""), "14 2 2 1 ");
    EXPECT_EQ(facts("2"), "16 3 2 0 ");
    EXPECT_EQ(facts("3"), "18 4 1 1 ");
}

TEST_F(Conversation, ALastMessageWhoseEndWasLostStillEnds) {
    begin({.message = 19, .affection = 100});
    pass(0);
    talk->stored().isEnd().save(false);
    // No time passes after this, so building the talk has to restore the end by itself.
    reopen(0);
    EXPECT_TRUE(talk->hasEndedWell()) << "the last message takes no answer, so nothing else would end it";
    EXPECT_TRUE(Player::hasEnded(0));
}

TEST_F(Conversation, GoesOnFromNumbersThatAreOutOfRange) {
    // Not a number, below the range, above it, and one more than a 32-bit int can hold.
    for (const char* damage : {"rubbish", "-7", "999", "2147483648"}) {
        begin({.character = 4, .message = 10});
        pass(0);
        ASSERT_TRUE(talk->waitingMail());
        for (const char* key :
             {"QuestionNumber_F_4", "motion_F_4", "randomWait_F_4", "randomReadWait_F_4", "anwser_F_4_0"}) {
            DataManager::getInstance().saveData(key, damage);
        }
        reopen(4);
        pass(0);

        SCOPED_TRACE(damage);
        EXPECT_EQ(talk->motion, 50);
        EXPECT_TRUE(talk->awaitsAnswer());
        EXPECT_EQ(talk->getQ(), Player::message(4, 0));
        EXPECT_EQ(talk->answerGivenTo(0), Player::reply(4, 0, Reply::warm));
    }

    begin({.message = 3});
    pass(0);
    send(Reply::neutral);
    talk->stored().randomWait().save(100'000);
    talk->stored().randomReadWait().save(100'000);
    reopen(0);
    pass(0);
    EXPECT_TRUE(talk->messageReady()) << "waits longer than any drawn count as none";
}

}  // namespace
}  // namespace testing_support
