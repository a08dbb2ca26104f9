#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conversation/Rules.h"
#include "game/support/GameFixture.h"
#include "scenes/GameScene.h"
#include "services/SaveKeys.h"

namespace testing_support {

using tessaroune::Language;
using tessaroune::Reply;
using tessaroune::Route;
using tessaroune::Tab;

/// A conversation whose messages before `message` have been answered warmly, and their mails read. What
/// comes next, the message or the mail before it, arrives as soon as the game runs.
struct Progress {
    int character = 0;
    int message = 0;
    int affection = 50;
};

/// A game under way. The last of its `contacts` has only just arrived.
struct Save {
    Language language = Language::english;
    Route route = Route::F();
    int contacts = 1;
    std::vector<Progress> progress{};
};

/// Plays the real game through real touches, in any language:
///
///     Player player;
///     player.startNewGame();
///     player.openChat("Hana");
///     player.answer(Reply::warm);
///     player.wait(3min);
///     EXPECT_TRUE(player.sees("60%"));
///
/// A move that cannot be made fails the test. Contacts are given by character index. What a chat or a card
/// covers still counts as seen; `chatTexts` looks at the chat alone.
class Player : public GameFixture {
public:
    using NodePtr = std::shared_ptr<engine::Node>;
    using Match = std::function<bool(const engine::Node&)>;

    // Starting. Each ends on the friends tab.

    void startNewGame(Language language = Language::english, Route route = Route::F(),
                      const std::string& name = "Alex");
    void startFromSave(const Save& save);
    /// From the choice of language on.
    void playOpening(Language language, Route route, const std::string& name = "Alex");

    /// Replaces the save, and leaves an engine running so that a test can change entries before `relaunch`.
    void prepareSave(const Save& save);

    /// Quits, stays away for a while, launches and sits out the splash.
    void relaunch(Seconds away = 0s);

    // The home scene

    void openTab(Tab tab);
    void openCard(int character);
    void openOwnCard();
    void closeCard();
    /// Opens the gift screen from the presents tab.
    void openAlbum(int character);
    /// The back button of the gift screen.
    void leaveGift();
    /// From the settings tab.
    void switchLanguage(Language language);
    /// From the player's card.
    void switchRoute();

    // The dialog on top

    bool seesDialog() const { return seesPicture("other/ynDialog.png"); }
    void sayYes();
    /// Also the one button of a notice.
    void sayNo();

    // The chat

    /// Closes any other chat and goes to the talk tab first.
    void openChat(int character);
    void openChat(const std::string& talkName);
    void closeChat();

    /// Null when none is open.
    NodePtr chat() const;
    /// Every text of the open chat, scrolled into view or not.
    std::vector<std::string> chatTexts() const;

    void openAnswers();
    /// Waits until the open panel's choices take touches, as they do once it has been seen for a moment.
    virtual void awaitChoices();
    /// Opens the answers if need be, and taps this one wherever the shuffle has put it.
    void answer(Reply reply);

    /// Taps the latest mail's notice.
    void openMail();
    /// Waits until the open mail has been revealed, and closes it.
    void closeMail();
    void readMail();

    /// Waits until the open chat has a message, a mail or its end for the player.
    void waitForContact();
    /// Answers every message so and reads every mail, until the open chat has ended.
    void playToEnd(Reply reply);
    /// Opens the dialog of the good or the bad end.
    void tapEndFrame();

    // Finding and reaching what may be scrolled out of view

    /// Everything on the running scene that matches and is not hidden, in drawing order.
    static std::vector<NodePtr> findAll(const Match& matches, const NodePtr& within = nullptr);
    static Match withText(const std::string& text);
    static Match withPicture(const std::string& ending);

    /// The scroll view that a node lies in; null when there is none.
    static const engine::Node* listAround(const engine::Node& node);

    /// Drags its list until the topmost match is in view, and returns it; null when there is none.
    NodePtr scrollTo(const Match& matches);
    void scrollToAndTap(const Match& matches);

    /// Waits until the button of this picture takes touches, as one that has just appeared does after a
    /// moment, and taps it.
    void tapOnceItTakesTouches(const std::string& picture);

    /// Presses and lifts with no frame in between or after, to hit what moves or to get ahead of the game.
    void tapAtOnce(const std::string& picture);
    static void tapAtOnce(engine::Point at);

    /// Lets slides and scene changes end.
    void settle();

    // The story and the save, in the language and on the route being played

    static std::string text(const std::string& key);
    static std::string talkName(int character);
    static std::string message(int character, int index);
    static std::string reply(int character, int index, Reply reply);
    static int messageCount(int character);

    static tessaroune::saved::Contact stored(int character);
    static int messageIndex(int character);
    static int affection(int character) { return stored(character).motion().load(); }
    static bool hasEnded(int character) { return stored(character).isEnd().load(); }
    static bool hasMessageWaiting(int character);
    static bool hasMailWaiting(int character);

private:
    void tapDialogButton(bool yes);
    void tapOnceItTakesTouches(const engine::Node& button);
    void tapLocalizedPicture(const std::string& key) { tapPicture(text(key)); }

    /// Whose chat was opened last.
    int partner_ = 0;
};

}  // namespace testing_support
