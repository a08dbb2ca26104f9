/*
 * Plays random games and fails when progress is lost without a yes, or when a conversation cannot
 * be played to its end afterwards. A Monkey makes one gesture at a time, either a purposeful step
 * or any input at all, then usually lets a frame pass and has the Ledger audit the save. Its
 * random touches go through send, which tells the ledger of a lift before the game hears of it.
 * One tally is shared by all games, and the test goes on until it shows that everything worth
 * reaching has been reached, or until a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "engine/ui/Widget.h"
#include "game/whole/Dice.h"
#include "game/whole/Ledger.h"
#include "shell/Pictures.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::director;
using engine::TouchPhase;

/// A phone, a tall one, a short one and a tablet, with few pixels to draw.
constexpr std::array<Size, 4> frames{{{180, 320}, {180, 390}, {180, 270}, {240, 320}}};
constexpr std::array adEvents{"onAdsVideoReady",          "onAdsVideoStarted",
                              "onAdsVideoReward",         "onAdsVideoClosed",
                              "onAdsVideoFailed",         "onAdsInterstitialReady",
                              "onAdsInterstitialStarted", "onAdsInterstitialReward",
                              "onAdsInterstitialClosed",  "onAdsInterstitialFailed"};

/// Plays one game at random. Input often follows input within one frame, as it can in a window.
class Monkey : public Player {
public:
    Monkey(int game, Tally& tally) : dice_(game), tally_(tally) {
        host.frameSize = dice_.among(frames);
        host.seed = dice_.generator()();
        java();
        if (game % 2 == 0) prepareSave(randomSave());
        relaunch();
        // The ledger reads the save of a running game, so it can be made only after the launch.
        // That is why it is optional.
        ledger_.emplace(tally);
    }

    void makeGesture() {
        // The mood changes about once in 33 gestures, which gives long stretches of sensible play
        // and long stretches of chaos.
        if (dice_.percent(3)) purposeful_ = !purposeful_;
        if (dice_.percent(purposeful_ ? 80 : 5)) {
            playOn();
        } else {
            doAnything();
        }
        latestClock_ = std::max(latestClock_, host.clock);

        // One gesture in ten gets neither frame nor audit, so the next one arrives in the same
        // frame. A yes noted here stays valid until the audit that does come.
        if (dice_.percent(10)) return;
        drawsFrames = dice_.percent(1);
        frame(dice_.among(std::array{17ms, 17ms, 50ms, 250ms}));
        // Drawing is switched off again at once, so only this one frame is drawn.
        if (std::exchange(drawsFrames, false)) ++tally_["frames drawn"];
        ledger_->audit();
    }

    /// From wherever random play has left the save.
    void finishEveryConversation() {
        // The last gesture may have gone without its frame and audit. They are made up for here,
        // while its yes still counts.
        frame();
        ledger_->audit();
        // Play may have stopped with the clock set back, which would put everything the game is
        // waiting for further off.
        host.clock = latestClock_;
        relaunch(13h);
        if (saved::isFirstTime().load()) return;
        // Starts on whichever route is current. Two switches cover both and lead back to it.
        for (int route = 0; route < 2; ++route) {
            for (int character = 0; character < contactCount && !testing::Test::HasFailure(); ++character) {
                SCOPED_TRACE("finishing " + contactId(currentRoute(), character));
                openChat(character);
                playToEnd(Reply::warm);
                ++tally_["conversations finished afterwards"];
            }
            closeChat();
            switchRoute();
        }
    }

private:
    void doAnything() {
        struct Gesture {
            int perMille;
            void (Monkey::*make)();
        };
        // The shares must add up to 1000, or the highest rolls would do nothing.
        static constexpr std::array<Gesture, 11> gestures{{
            {420, &Monkey::tapAButton},
            {80, &Monkey::tapAnywhere},
            {100, &Monkey::dragAnywhere},
            {120, &Monkey::moveSecondFinger},
            {40, &Monkey::turnWheel},
            {25, &Monkey::useKeyboard},
            {25, &Monkey::minimise},
            {80, &Monkey::jumpForward},
            {17, &Monkey::jumpBack},
            {90, &Monkey::raiseAdEvents},
            {3, &Monkey::quitAndLaunch},
        }};
        // A roll of 510 becomes 90 after the first gesture, 10 after the second and -90 after the
        // third, so it drags.
        for (int roll = dice_.between(1, 1000); const Gesture& gesture : gestures) {
            roll -= gesture.perMille;
            if (roll <= 0) return (this->*gesture.make)();
        }
    }

    /// Most conversations are well on their way, where the mails and the ends are.
    Save randomSave() {
        Save save{static_cast<Language>(dice_.between(0, languageCount - 1)), Route(dice_.between(0, 1)),
                  contactCount};
        for (int character = 0; character < contactCount; ++character) {
            save.progress.push_back({character, dice_.between(9, 18), 10 * dice_.between(1, 10)});
        }
        return save;
    }

    Point anywhere() {
        const Size screen = director().visibleSize();
        const auto along = [this](float length) {
            // Reaches ten units past both edges: for a length of 180, from -10 to 190.
            return static_cast<float>(dice_.between(-10, static_cast<int>(length) + 10));
        };
        return {along(screen.width), along(screen.height)};
    }

    /// Mostly one that nothing covers.
    Point someButton() {
        const bool coveredToo = dice_.percent(15);
        std::vector<Rect> above;
        std::vector<Point> targets;
        const auto buttons = findAll([](const Node& node) {
            const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            return widget && widget->isEnabled() && widget->isTouchEnabled();
        });
        const Size screen = director().visibleSize();
        // Later nodes lie above earlier ones, so going backwards meets the topmost button first. A
        // button counts as covered when its centre lies within one already met; panels and
        // pictures that take no touches are not considered.
        for (const auto& button : std::views::reverse(buttons)) {
            const Rect box = button->unclippedBounds().intersection({0, 0, screen.width, screen.height});
            if (box.isEmpty()) continue;
            const auto covers = [&](const Rect& other) { return other.contains(box.center()); };
            if (coveredToo || std::ranges::none_of(above, covers)) targets.push_back(box.center());
            above.push_back(box);
        }
        // An empty list must not reach among, which would ask the dice for a number between 0 and
        // -1.
        return targets.empty() ? anywhere() : dice_.among(targets);
    }

    void send(TouchPhase phase, Point at, int finger = 0) {
        // Only a lift can be a yes; a cancelled touch is not reported. The ledger must look before
        // the touch is delivered, while the button is still pressed.
        if (phase == TouchPhase::ended) ledger_->noteLift(at);
        director().touch(phase, {finger, at});
        // No frame follows a lift here, so whatever the tap set off can meet further input before
        // the game has moved on.
        if (phase != TouchPhase::ended && dice_.percent(30)) frame();
    }

    void click(Point at) {
        send(TouchPhase::began, at);
        send(TouchPhase::ended, at);
    }

    void tapAButton() { click(someButton()); }
    void tapAnywhere() { click(anywhere()); }

    /// Taps what somebody who wants to get on would, because chance alone seldom reaches an end.
    void playOn() {
        // The guesses run from the most pressing to the least, and each is tried only if those
        // before it found nothing: a dialog, now and then the switch, an open panel, then the chat
        // or the lists. The first button of a dialog is its yes, and is chosen outright six times
        // in ten.
        auto next = findPicture("other/ynDialogbtn.png");
        if (next && dice_.percent(60)) next = findAll(withPicture("other/ynDialogbtn.png")).front();
        if (!next) next = sometimes(15, "profile/btn_switch2_off.png");
        for (const char* wayOut : {"prpfile_close.png", "mail_close.png", "btn_back_backup.png"}) {
            if (!next) next = findPicture(wayOut);
        }
        if (!next) next = chat() ? nextInChat() : nextAtHome();
        // next shares ownership, so the widget outlives its removal from the screen during these
        // frames. After 60 of them the tap is made regardless.
        if (const auto* widget = dynamic_cast<const engine::Widget*>(next.get())) {
            // As a player does, until what has just appeared takes touches.
            for (int frames = 0; frames < 60 && !widget->isTouchEnabled(); ++frames) frame();
        }
        click(next ? next->unclippedBounds().center() : someButton());
    }

    NodePtr sometimes(int percent, const std::string& picture) {
        return dice_.percent(percent) ? findPicture(text(picture)) : nullptr;
    }

    NodePtr nextAtHome() {
        if (auto ownRow = sometimes(50, pictures::playerIcon())) return ownRow;
        if (auto friends = sometimes(10, "footer/btn_footer_friend_off.png")) return friends;
        // The contact is drawn at random and may have no row on the screen. Then an unread badge
        // will do, and failing that the tab with the conversations.
        if (auto row = findPicture(pictures::talkIcon(dice_.between(0, lastCharacter)))) return row;
        if (auto unread = findPicture("talk/talk_batch.png")) return unread;
        return findPicture(text("footer/btn_footer_talk_off.png"));
    }

    NodePtr nextInChat() {
        // The partner is known by the wall of the chat. The search stops at lastCharacter without
        // looking, so that one is assumed if no other wall fits.
        int partner = 0;
        while (partner < lastCharacter && !seesPicture(pictures::chatWall(partner))) ++partner;
        if (hasEnded(partner)) {
            const auto end = sometimes(
                40, affection(partner) < affectionForGoodEnd ? "TL/end_frame.png" : "TL/clear_frame.png");
            return end ? end : findPicture("talk/btn_back.png");
        }
        if (auto offer = sometimes(50, "TL/frame_tl_movie.png")) return offer;
        if (hasMailWaiting(partner)) return findPicture("mail/tl_mail_get_frame.png");
        // Ten minutes pass at once instead of frame by frame, so that the next message comes due.
        if (!hasMessageWaiting(partner)) host.clock += 600;
        // A player who has let a conversation fall into danger mostly carries on as before, so that
        // purposeful play reaches bad ends as well as good ones, however the story's words lay out the
        // screen.
        const int warmPercent = affection(partner) <= affectionInDanger ? 30 : 85;
        const Reply choice = dice_.percent(warmPercent) ? Reply::warm : Reply::hurtful;
        // If the words of the chosen reply are not on the screen, the message button is tapped
        // instead.
        if (auto words = findText(reply(partner, messageIndex(partner), choice))) return words;
        return findPicture(text("TL/TL_massage_off.png"));
    }

    void dragAnywhere() {
        Point at = dice_.percent(50) ? someButton() : anywhere();
        send(TouchPhase::began, at);
        for (int moves = dice_.between(1, 4); moves > 0; --moves) {
            // Each move covers 40 percent of the way to a new random point: from (100, 100)
            // towards (50, 200) it gets to (80, 140).
            at = at + (anywhere() - at) * 0.4F;
            send(TouchPhase::moved, at);
        }
        send(dice_.percent(90) ? TouchPhase::ended : TouchPhase::cancelled, at);
    }

    /// It stays down through other gestures, while what it holds may go away.
    void moveSecondFinger() {
        constexpr int finger = 1;
        if (!secondFinger_) {
            secondFinger_ = someButton();
            send(TouchPhase::began, *secondFinger_, finger);
        } else if (dice_.percent(20)) {
            secondFinger_ = anywhere();
            send(TouchPhase::moved, *secondFinger_, finger);
        } else {
            // The exchange empties secondFinger_ and hands over where the finger last was, so it
            // lifts there and the next call puts it down anew.
            send(TouchPhase::ended, *std::exchange(secondFinger_, {}), finger);
        }
    }

    void turnWheel() {
        const Point at = anywhere();
        director().wheel(at, static_cast<float>(dice_.between(-20, 20)));
    }

    void useKeyboard() {
        director().releaseKey(engine::Key::back);
        // The texts have characters of one, three and four bytes in UTF-8, and a format specifier
        // that must be taken as plain text.
        director().editText(
            {engine::TextEvent::Kind::insert, dice_.among(std::array{"Al", "名", "😀", "%s"})});
    }

    void minimise() {
        // Time passes and ads may report while the game is in the background, and only then does
        // it return.
        engine().enterBackground();
        if (dice_.percent(30)) raiseAdEvents();
        frame(dice_.between(0, 600) * 1s);
        engine().enterForeground();
    }

    // Mostly up to ten minutes; one jump in fifty may go as far as 100,000 seconds, nearly 28
    // hours.
    void jumpForward() { host.clock += dice_.between(1, dice_.percent(2) ? 100'000 : 600); }

    /// Now and then by years. The time is often put right again.
    void jumpBack() {
        // While the clock is behind its furthest point, this puts it right instead of setting it
        // back further. The largest jump, 100,000,000 seconds, is a little over three years.
        if (host.clock < latestClock_) {
            host.clock = latestClock_;
        } else {
            host.clock -= dice_.between(1, dice_.percent(10) ? 100'000'000 : 3600);
        }
    }

    /// Networks repeat themselves, and report what nobody asked for.
    void raiseAdEvents() {
        // Rewards come up more than their share: 30 percent outright and a tenth of the other 70,
        // so 37 percent in all.
        const char* event = dice_.percent(30) ? "onAdsVideoReward" : dice_.among(adEvents);
        // The same event is raised again with a chance of 40 percent each time, which makes about
        // 1.7 times on average.
        do java().raise(event);
        while (dice_.percent(40));
    }

    void quitAndLaunch() {
        // The new launch knows of no finger that is down, so the old one must not move or lift in
        // it. The ledger is kept, so its next audit compares the saves across the relaunch.
        secondFinger_.reset();
        relaunch(dice_.between(0, 3600) * 1s);
        ++tally_["relaunches"];
    }

    Dice dice_;
    Tally& tally_;
    std::optional<Ledger> ledger_;
    std::optional<Point> secondFinger_;
    double latestClock_ = 0;
    bool purposeful_ = false;
};

TEST(RandomPlay, LosesNothingAndLeavesEveryConversationPlayable) {
    constexpr int gesturesPerGame = 10'000;
    // How far chance gets depends on where the story's words put every button, so play goes on past
    // the gestures asked for, up to this many times as far, until it has reached everything.
    constexpr int mostTimesAsFar = 6;
    const int gestures = setting("TESSAROUNE_GESTURES", 6000);
    constexpr std::array reachedByPlay{"answers",          "mails",      "good ends",
                                       "bad ends",         "restarts",   "route switches",
                                       "affection videos", "relaunches", "frames drawn"};

    // Games start by turns from a save and from the first launch.
    Tally tally;
    // With the usual 6000 gestures, play stops there if every kind of event has occurred, and
    // otherwise as soon as the last one does, or at 36,000.
    const auto goesOn = [&] {
        const bool reachedAll =
            std::ranges::all_of(reachedByPlay, [&](const char* what) { return tally[what] > 0; });
        return tally["gestures"] < (reachedAll ? gestures : gestures * mostTimesAsFar);
    };
    for (int game = 0; goesOn(); ++game) {
        Monkey monkey(game, tally);
        // A game ends after 10,000 gestures, so a longer run also takes in a game of the other
        // kind of start.
        for (int made = 0; made < gesturesPerGame && goesOn(); ++made) {
            monkey.makeGesture();
            ASSERT_FALSE(HasFailure()) << "at gesture " << tally["gestures"];
            // Counted only after the check, so a failure names the number of gestures that went
            // well before it.
            ++tally["gestures"];
        }
        monkey.finishEveryConversation();
        ASSERT_FALSE(HasFailure()) << "after game " << game;
    }

    // Play may have stopped at the limit with something still unreached, which would leave that
    // part untested.
    for (const char* reached : reachedByPlay)
        EXPECT_GT(tally[reached], 0) << "random play never got to " << reached;
    // A game that is still in its opening finishes no conversation, so at least one must have got
    // past it.
    EXPECT_GT(tally["conversations finished afterwards"], 0);
    for (const auto& [what, count] : tally) std::cout << count << ' ' << what << '\n';
}

}  // namespace
}  // namespace testing_support
