/*
 * Plays the chat screen as a user would, by taps, drags and waiting, and judges it by the
 * pictures, texts and positions on the screen and by what the save holds afterwards. Tests mostly
 * start from a save with one contact's progress, which the fixture opens straight into that
 * contact's chat. They go from the answer panel, the layout and the swipe that closes the chat to
 * mails, ends and restarts, and last to the review prompt that follows a gift.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "chat/ReviewState.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/support/Player.h"
#include "shell/Pictures.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::TouchPhase;
using testing::Contains;
using testing::IsEmpty;

// Each of the three choices in the answer panel bears this picture, so seeing it means that the
// panel is open.
constexpr auto answerButton = "TL/TL_massage_ques.jpg";

class Chat : public testing::Test {
protected:
    void open(const Progress& progress, Language language = Language::english) {
        player.startFromSave({.language = language, .contacts = 10, .progress = {progress}});
        player.openChat(progress.character);
    }

    std::vector<Player::NodePtr> bubbles() const {
        return Player::findAll(
            [](const Node& node) { return pictureOf(node).starts_with("TL/tl_fukidashi"); });
    }

    /// The characters of the talk list's rows, from the top.
    static std::vector<int> talkListOrder() {
        std::vector<int> characters(contactCount);
        std::iota(characters.begin(), characters.end(), 0);
        // Heights grow upwards, so the greatest y comes first. A character without a row makes
        // at(0) throw, so the list has to be open and complete.
        std::ranges::sort(characters, std::greater(), [](int character) {
            return Player::findAll(Player::withText(Player::talkName(character))).at(0)->y();
        });
        return characters;
    }

    // Refers to a node of the open chat and must not be kept once that chat is closed or opened
    // anew.
    const engine::ScrollView& conversation() const {
        const auto views = Player::findAll(
            [](const Node& node) { return dynamic_cast<const engine::ScrollView*>(&node); }, player.chat());
        return static_cast<const engine::ScrollView&>(*views.at(0));
    }

    Player player;
};

TEST_F(Chat, AnAnswerIsSentReadAndFollowedByTheNextMessage) {
    player.startNewGame();
    player.openChat(Player::talkName(0));
    const auto reminder = Player::stored(0).notiText();
    const std::string readMark = Player::text("TL/txt_Already_read.png");
    // The reminder has a space before the colon for the first message but none after an answer,
    // and the exact texts are compared.
    EXPECT_EQ(reminder.load(), Player::talkName(0) + " : " + Player::message(0, 0));

    player.answer(Reply::warm);
    EXPECT_TRUE(player.sees("60%"));
    EXPECT_THAT(player.chatTexts(), Contains(Player::reply(0, 0, Reply::warm)).Times(1));
    EXPECT_TRUE(player.seesPicture("TL/hart_p_EF_1.png"));
    EXPECT_EQ(reminder.load(), Player::talkName(0) + ": " + Player::message(0, 1));
    EXPECT_EQ(conversation().y(), 235);

    player.openAnswers();
    EXPECT_FALSE(player.seesPicture(answerButton)) << "nothing waits for an answer";
    // No read wait is shorter than 20 seconds, so 15 are too early for the mark. The next wait
    // brings the sum to 15 + read - 14, one second past it: 21 for a wait of 20.
    player.wait(15s);
    EXPECT_FALSE(player.seesPicture(readMark));
    EXPECT_FALSE(player.seesPicture("TL/hart_p_EF_3.png"));
    player.wait(Seconds(Player::stored(0).randomReadWait().load() - 14));
    EXPECT_TRUE(player.seesPicture(readMark));
    EXPECT_EQ(conversation().y(), 185);

    player.waitForContact();
    EXPECT_THAT(player.chatTexts(), Contains(Player::message(0, 1)));
    EXPECT_TRUE(Player::stored(0).readed().load());
    player.answer(Reply::hurtful);
    EXPECT_TRUE(player.sees("30%"));
    EXPECT_TRUE(player.seesPicture("TL/tl_hart_M_max.png"));
    EXPECT_TRUE(player.seesPicture("TL/hart_m_EF_1.png"));
}

TEST_F(Chat, ThePanelLiftsTheMessageAndTheWallClosesIt) {
    for (const int message : {0, 1, 6}) {
        player.host.frameSize = {640, 960};
        open({.message = message});
        player.openAnswers();
        const Rect latest = bubbles().back()->worldBounds();
        EXPECT_GE(latest.y, 440) << message;
        EXPECT_LE(latest.maxY(), conversation().worldBounds().maxY()) << message;

        // A tap on the bare wall only closes the panel; the answer that follows shows that the
        // message still waits for one.
        player.tap({620, 600});
        EXPECT_FALSE(player.seesPicture(answerButton));
        player.answer(Reply::neutral);
    }
}

TEST_F(Chat, TheSecondTapOfADoubleTapOnTheMessageButtonSendsNothing) {
    open({});
    // The button lies where the panel puts its last choice, so a second tap at the same point
    // would land on an answer.
    const Point bar = player.findPicture(Player::text("TL/TL_massage_off.png"))->worldBounds().center();
    for (const auto gap : {40ms, 250ms, 600ms}) {
        player.tap(bar);
        const auto choices = Player::findAll(Player::withPicture(answerButton));
        ASSERT_EQ(choices.size(), 3U);
        // Without this overlap the second tap would miss the choices, and the test would prove
        // nothing.
        ASSERT_TRUE(static_cast<const engine::Widget&>(*choices.back()).hitTest(bar))
            << "the last choice lies elsewhere";
        player.wait(gap);
        player.tap(bar);
        EXPECT_EQ(Player::messageIndex(0), 0) << gap.count() << " ms";
        player.tap({620, 600});
        ASSERT_FALSE(player.seesPicture(answerButton));
    }

    player.tap(bar);
    player.wait(1s);
    player.tap(bar);
    EXPECT_EQ(Player::messageIndex(0), 1) << "a tap on a choice that has been seen sends it";
}

TEST_F(Chat, NoRowOfALongConversationOverlapsAnotherOrLeavesTheView) {
    open({.character = 6, .message = 20, .affection = 100});
    const auto rows = Player::findAll([](const Node& node) {
        const std::string picture = pictureOf(node);
        return picture.starts_with("TL/tl_fukidashi") || picture == "mail/tl_mail_get_frame.png" ||
               picture == "TL/clear_frame.png";
    });
    // 21 messages and 20 replies make 41 bubbles, as the last message takes no answer; the other
    // two are the mail and the end frame.
    ASSERT_EQ(rows.size(), 41 + 2);

    const Rect content = conversation().content().worldBounds();
    // Walks down from the top of the content: no row may reach above the lower edge of the one
    // before, and the last edge must still lie inside.
    float limit = content.maxY();
    for (const auto& row : rows) {
        EXPECT_LE(row->worldBounds().maxY(), limit) << pictureOf(*row);
        limit = row->worldBounds().y;
    }
    EXPECT_GE(limit, content.y);
    EXPECT_TRUE(player.seesPicture("TL/clear_frame.png")) << "it opens on its end";
}

TEST_F(Chat, OneLineBubblesAreNarrowedFromTheirInnerEdgeExceptInEnglish) {
    const auto narrowed = [this] {
        int count = 0;
        for (const auto& bubble : bubbles()) {
            // A scale other than 1 marks a narrowed bubble. The player's keeps its right edge at
            // 630, so the width comes off its left side.
            if (bubble->scale().x == 1) continue;
            ++count;
            EXPECT_THAT(pictureOf(*bubble), testing::EndsWith("_1.png"));
            if (pictureOf(*bubble).ends_with("player_1.png")) {
                EXPECT_FLOAT_EQ(bubble->worldBounds().maxX(), 630);
            }
        }
        return count;
    };
    // This count has to be above zero, or the zero for English would say nothing.
    open({.character = 1, .message = 18}, Language::simplifiedChinese);
    EXPECT_GT(narrowed(), 0);
    open({.character = 1, .message = 18}, Language::english);
    EXPECT_EQ(narrowed(), 0);
}

TEST_F(Chat, ALineCountWithoutABubbleTakesTheNearest) {
    namespace fs = std::filesystem;
    const TempFolder assets;
    // Works on a copy, so that the shared assets stay whole for the other tests.
    fs::copy(player.assets, assets.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    for (int lines = 3; lines < 20; ++lines) {
        fs::remove(assets.path() / ("artworks/TL/tl_fukidashi_" + std::to_string(lines) + ".png"));
    }
    player.assets = assets.path();

    open({});
    const auto text = std::static_pointer_cast<engine::Label>(player.findText(Player::message(0, 0)));
    // A text of one or two lines would still find its own picture, and the fallback would go
    // untested.
    ASSERT_GT(text->lineCount(), 2);
    EXPECT_TRUE(player.seesPicture("TL/tl_fukidashi_2.png"));
}

TEST_F(Chat, ASwipeClosesItOnlyWhenItGoesFarEnoughAndDoesNotTurnBack) {
    open({});
    const auto swipe = [this](float from, float to) {
        player.drag({from, 400}, {to, 400});
        player.settle();
    };
    // A cancelled touch does not finish the swipe, so the chat stays where the last move put it:
    // 350 - 200 = 150.
    const auto leaveAjar = [this] {
        player.touch(TouchPhase::began, {200, 400});
        player.touch(TouchPhase::moved, {350, 400});
        player.touch(TouchPhase::cancelled, {350, 400});
        player.settle();
    };
    const auto chatX = [this] { return player.chat() ? std::optional(player.chat()->x()) : std::nullopt; };

    // 80 to the right is not enough, and a swipe to the left does nothing; 81, further down,
    // closes the chat.
    swipe(200, 280);
    swipe(400, 100);
    EXPECT_EQ(chatX(), 0);
    leaveAjar();
    EXPECT_EQ(chatX(), 150);
    // From its place at 150, even 20 back to the left sends the chat home to 0.
    swipe(400, 380);
    EXPECT_EQ(chatX(), 0);
    swipe(200, 281);
    EXPECT_EQ(chatX(), std::nullopt);

    player.openChat(0);
    leaveAjar();
    player.openTab(Tab::friends);
    EXPECT_FALSE(player.sees("Alex")) << "the home scene beside the chat is out of reach";
}

TEST_F(Chat, TwoFingersDoNotMakeItJump) {
    open({});
    player.touch(TouchPhase::began, {500, 400}, 0);
    player.touch(TouchPhase::began, {200, 400}, 1);
    // The first finger moves by 1. Measured from where the second went down, it would be 501 - 200
    // = 301, far over the 80 that a swipe may cover without closing the chat.
    player.touch(TouchPhase::moved, {501, 400}, 0);
    player.touch(TouchPhase::ended, {501, 400}, 0);
    player.touch(TouchPhase::ended, {200, 400}, 1);
    player.settle();
    ASSERT_TRUE(player.chat());
    EXPECT_EQ(player.chat()->x(), 0);
}

TEST_F(Chat, NothingIsDrawnWhileNothingHappens) {
    open({.message = 5});
    player.drawsFrames = true;
    // Draws what opening the chat has changed, so that the count starts from a screen at rest.
    // Message 5 waits for its answer, so no new message falls due in the ten seconds.
    player.frame();
    const auto drawn = engine::director().framesDrawn();
    player.wait(10s);
    EXPECT_EQ(engine::director().framesDrawn(), drawn);

    player.closeChat();
    const auto drawnAtHome = engine::director().framesDrawn();
    player.wait(10s);
    EXPECT_EQ(engine::director().framesDrawn(), drawnAtHome);
}

// Mails

TEST_F(Chat, AnUnreadMailIsRevealedOneItemASecondAndARereadOneAtOnce) {
    open({.character = 4, .message = 10});
    const auto line = [](int index) { return LocalizedStringAt("SPQUESTION_M_4", {index}); };
    const std::string lastReply = LocalizedStringAt("SPANSWER_M_4", {2});

    player.openMail();
    EXPECT_FALSE(Player::hasMailWaiting(4));
    // The looks fall at 1.5, 4.5 and 5.5 seconds, midway between two items, so that a frame more
    // or less changes nothing.
    player.wait(1500ms);
    EXPECT_TRUE(player.sees(line(0)));
    EXPECT_FALSE(player.sees(line(1)));
    player.wait(3s);
    EXPECT_TRUE(player.sees(line(2)));
    EXPECT_FALSE(player.sees(line(0))) << "scrolled away";
    EXPECT_FALSE(player.seesPicture("mail/mail_close.png"));
    player.wait(1s);
    EXPECT_TRUE(player.sees(lastReply));
    player.tapPicture("mail/mail_close.png");

    // No waiting this time: the close button and the lines have to be there at once. The last
    // reply may lie out of view, so it is scrolled to.
    player.openMail();
    EXPECT_TRUE(player.seesPicture("mail/mail_close.png"));
    EXPECT_TRUE(player.sees(line(1)));
    EXPECT_TRUE(player.scrollTo(Player::withText(lastReply)));
}

TEST_F(Chat, TheReminderAnnouncesAMailOnItsWayAndAfterItTheMessageThatFollows) {
    open({.character = 4, .message = 9});
    const auto reminder = Player::stored(4).notiText();
    player.answer(Reply::warm);
    EXPECT_EQ(reminder.load(), LocalizedStringAt("NAME", {1, 9}) + Player::text("RECEIVE_MSG"));

    player.waitForContact();
    player.openMail();
    EXPECT_EQ(reminder.load(), Player::talkName(4) + " : " + Player::message(4, 10));
}

TEST_F(Chat, AMailLengthensTheConversationTenMoreThanItMovesTheRows) {
    const auto roomUnderLatestIcon = [this](int message) {
        open({.character = 4, .message = message});
        const auto icons = Player::findAll(Player::withPicture(pictures::talkIcon(4)), player.chat());
        const auto text = std::static_pointer_cast<engine::Label>(
            Player::findAll(Player::withText(Player::message(4, message)), player.chat()).at(0));
        // A bubble grows by 40 for each line beyond two, so a text of five lines takes off 120.
        // What is left can be compared between messages of different lengths.
        const auto growth = static_cast<float>(std::max(text->lineCount() - 2, 0) * 40);
        return icons.back()->worldBounds().center().y - conversation().content().worldBounds().y - growth;
    };
    // The mail comes before message 10, so 9 and 11 measure the same room without it and with it.
    EXPECT_NEAR(roomUnderLatestIcon(9), 120, 0.01);
    EXPECT_NEAR(roomUnderLatestIcon(11), 130, 0.01);
}

TEST_F(Chat, EveryMailShowsItsOwnLinesAndReplies) {
    struct Case {
        Route route;
        int character, message;
        /// "L" and the index of a line in the story, or "R" and that of a reply.
        std::string items;
    };
    const Route F = Route::F();
    const Route M = Route::M();
    for (const Case& c : std::vector<Case>{{F, 3, 17, "L0L1R0L2"},
                                           {F, 6, 15, "L0R0L1R1"},
                                           {F, 7, 12, "L0R0L1"},
                                           {F, 8, 12, "L0R0L1"},
                                           {F, 9, 13, "L0R0L1R1L2R2L3"},
                                           {F, 9, 18, "L4R3L5"},
                                           {M, 1, 10, "L0R0L1R1L2"},
                                           {M, 5, 15, "L0R0L1R1L2"},
                                           {M, 9, 14, "L0R0L1R1"},
                                           {M, 9, 16, "L2R2L3"},
                                           {M, 9, 18, "L4R3"}}) {
        player.startFromSave({.route = c.route, .contacts = 10, .progress = {{c.character, c.message}}});
        player.openChat(c.character);
        auto expected = player.chatTexts();
        // Each item takes two characters, so an index has a single digit.
        for (std::size_t at = 0; at < c.items.size(); at += 2) {
            const auto key = c.route.textKey(c.items[at] == 'L' ? "SPQUESTION" : "SPANSWER", c.character);
            expected.push_back(LocalizedStringAt(key, {c.items[at + 1] - '0'}));
        }
        player.openMail();
        // The longest mail here has seven items, revealed one a second.
        player.wait(7s);
        EXPECT_EQ(player.chatTexts(), expected) << c.route.letter() << c.character << " before " << c.message;
    }
}

// Ends and restarts

TEST_F(Chat, AGoodEndLeadsToTheGiftAndBack) {
    // 80 is the least affection that gives a good end; the next test has 79 end badly.
    open({.message = 19, .affection = 80});
    player.tapEndFrame();
    EXPECT_TRUE(player.sees(Player::text("CONGRAT_M_MSG")));
    player.sayNo();
    player.tapEndFrame();
    player.sayYes();

    EXPECT_TRUE(player.seesPicture(pictures::gift(0)));
    EXPECT_TRUE(Player::stored(0).giftSee().load());
    player.leaveGift();
    EXPECT_TRUE(player.seesPicture("TL/clear_frame.png"));
}

TEST_F(Chat, ABadEndOffersToStartAgain) {
    open({.message = 19, .affection = 79});
    EXPECT_TRUE(player.sees(Player::text("BAD_END_M_MSG")));
    player.tapEndFrame();
    player.sayYes();
    EXPECT_TRUE(player.sees("50%"));

    player.playToEnd(Reply::hurtful);
    EXPECT_TRUE(player.seesPicture("TL/end_frame.png")) << "the end is drawn the second time too";
}

TEST_F(Chat, ARestartFromTheCardClosesThePanelAndRefreshesTheList) {
    player.startFromSave({.contacts = 10, .progress = {{.message = 4}}});
    player.openTab(Tab::talk);
    ASSERT_NE(talkListOrder().front(), 0) << "the contact who came last spoke last";
    player.openChat(0);
    player.openAnswers();
    player.tapPicture(pictures::talkIcon(0));
    player.tapPicture(Player::text("profile/btn_retry_off.png"));
    player.sayYes();

    EXPECT_FALSE(player.seesPicture(pictures::profileWall(0)));
    EXPECT_FALSE(player.seesPicture(answerButton));
    player.closeChat();
    // Taken from the list that the running game has reordered, to be compared with the one built
    // after a relaunch.
    const std::vector<int> restarted = talkListOrder();
    player.relaunch();
    player.openTab(Tab::talk);
    EXPECT_EQ(restarted.front(), 0);
    EXPECT_EQ(restarted, talkListOrder()) << "as a list built afresh has it";

    // The save stood at message 4. Answers now go to message 0 again, so the number becomes 1 and
    // not 5.
    player.openChat(0);
    player.answer(Reply::warm);
    EXPECT_EQ(Player::messageIndex(0), 1);
}

TEST_F(Chat, ACardOpenedDuringTheSlideOutGoesWithTheChat) {
    open({.message = 19, .affection = 100});
    player.tapPicture("talk/btn_back.png");
    // Tapped without letting the slide end, while the icon still moves with the chat.
    player.tapAtOnce(pictures::talkIcon(0));
    ASSERT_TRUE(player.seesPicture(pictures::profileWall(0)));
    player.settle();

    // A card left behind would cover the reopened chat and catch the taps meant for its end frame.
    player.openChat(0);
    player.tapEndFrame();
    player.sayYes();
    EXPECT_TRUE(player.seesPicture(pictures::gift(0)));
    EXPECT_TRUE(Player::hasEnded(0));
}

// The review prompt

TEST_F(Chat, TheFirstGiftIsFollowedByOneReviewPrompt) {
    player.java();
    open({.message = 19, .affection = 100});
    const auto visitGift = [this] {
        player.tapEndFrame();
        player.sayYes();
        player.leaveGift();
    };
    visitGift();
    // This tap must not take the chat away, as the second visit to the gift starts from its end
    // frame.
    player.tapPicture("talk/btn_back.png");
    player.tapOnceItTakesTouches(Player::text("review/btn_valuation_yes_on.png"));
    player.tapOnceItTakesTouches(Player::text("review/btn_valuation_on.png"));
    EXPECT_THAT(player.host.openedUrls, testing::ElementsAre(testing::HasSubstr("/store/apps/details?id=")));

    visitGift();
    EXPECT_FALSE(player.seesPicture("review/evaluation.jpg"));

    player.java().mute("showGameShareMail");
    // Makes the prompt due again by hand, since a further gift does not, in order to follow its
    // other branch: a no leads to a mail instead of the store page.
    saved::reviewSee().save(1);
    player.frame();
    player.tapOnceItTakesTouches(Player::text("review/btn_valuation_no_on.png"));
    player.tapOnceItTakesTouches(Player::text("review/btn_valuation_info_on.png"));
    EXPECT_THAT(player.java().calls("showGameShareMail"),
                testing::ElementsAre(testing::HasSubstr(Player::text("EMAIL_MSG"))));
    EXPECT_FALSE(player.seesPicture("review/evaluation.jpg"));
}

TEST_F(Chat, ASecondTapOnTheReviewsYesAnswersNothingMore) {
    player.java();
    open({.message = 19, .affection = 100});
    for (const auto apart : {40ms, 300ms}) {
        SCOPED_TRACE(testing::Message() << apart.count() << " ms apart");
        saved::reviewSee().save(reviewState::due);
        player.frame();
        const auto yes = player.findPicture(Player::text("review/btn_valuation_yes_on.png"));
        ASSERT_TRUE(yes);
        player.wait(1s);
        const Point at = yes->worldBounds().center();
        Player::tapAtOnce(at);
        player.frame(apart);
        // After the yes, another button appears that opens the store page; a quick second tap at
        // the same point must not press it.
        Player::tapAtOnce(at);
        player.frame(1s);
        EXPECT_TRUE(player.seesPicture(Player::text("review/btn_valuation_on.png")));
        EXPECT_THAT(player.host.openedUrls, IsEmpty());
        player.tapPicture("review/prpfile_close.png");
    }
}

}  // namespace
}  // namespace testing_support
