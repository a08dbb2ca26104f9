#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "conversation/Rules.h"
#include "conversation/Scenario.h"
#include "engine/core/Lifetime.h"
#include "services/SaveKeys.h"
#include "shell/widgets/YesNoDialog.h"

namespace tessaroune {

/// One contact's conversation on the route being played. It stores every change at once and starts from
/// what is stored, so it goes on with the wall clock whether or not the game runs. It also draws the
/// contact's profile card, and the dialogs of the card and of the chat.
///
/// | state                | `isAnswered` | `messageReady()` | left by        |
/// |----------------------|--------------|------------------|----------------|
/// | waiting for delivery | true         | false            | `update`       |
/// | a message waits      | false        | true             | `playerAnswer` |
/// | a mail waits         | false        | false            | `mailRead`     |
/// | ended (`isEnd`)      |              |                  | `retry`        |
class messageManager {
public:
    /// Values of `pendingDialogAction`. Any other is the index, plus one, of the character to restart.
    static constexpr int switchRoute = -1;
    static constexpr int restartEveryone = 0;

    /// What `checkNotiMail` asks about.
    enum class MailCheck { arrivingNext, unread };

    explicit messageManager(int character);
    /// Takes its card and its dialog off the screen.
    ~messageManager();

    const int characterIndex;
    bool isEnd = false;
    bool isAnswered = true;
    /// The first mail has been delivered.
    bool mailFlag = false;
    /// The index of the current message: those before it have been answered.
    int questionNumber = 0;
    /// The affection.
    int motion = 0;
    /// The number of messages, by character.
    std::array<int, contactCount> questionCount{};
    /// The contact has read the latest answer.
    bool partnerRead = false;

    bool profileShown = false;
    /// What a yes on the card's dialog asks for.
    int pendingDialogAction = restartEveryone;
    /// A yes waits for the home scene, which carries it out and clears this.
    bool yesPressed = false;

    /// The contact's entries in the save.
    saved::Contact stored() const;

    // The clock

    /// Marks the answer read and delivers the next message or mail when their waits have passed.
    void update(float dt);

    /// Switching on halves the running waits, though not in the save, and every wait drawn later.
    void doubleTime(bool on);

    bool messageReady() const { return messageReadyFlag; }
    bool awaitsAnswer() const { return messageReadyFlag && !isAnswered; }
    bool isAtLastMessage() const { return questionNumber >= lastMessage(); }
    bool hasEndedWell() const { return isEnd && motion >= affectionForGoodEnd; }

    /// The number of the delivered mail that the conversation waits for.
    std::optional<int> waitingMail() const;
    bool isMailDelivered(int mail) const;

    /// The stamps of a message and of the answer to it, as numbers of at least 12 digits.
    std::int64_t getQTime(int message) const;
    std::int64_t getATime(int message) const;

    // The player's moves

    /// Sends the answer shown at `choice`: 1 when it pleases, -1 when it hurts, else 0.
    int playerAnswer(int choice);

    /// With true, marks the latest delivery as seen and answers false. With false, tells whether it is.
    bool Readed(bool mark) const;

    /// Lets the conversation go on when a mail waits; otherwise does nothing.
    void mailRead();

    void retry();

    /// The notice of such a mail, or the empty text. That of an arriving one becomes the reminder's text.
    std::string checkNotiMail(MailCheck check) const;

    // The texts

    void changeLanguage() { setString(characterIndex); }

    std::string getQ() const { return getQ(questionNumber); }
    std::string getQ(int message) const;

    /// The current message's choice shown at 0, 1 or 2; from 3 on, the answer given to message `i - 3`.
    std::string getA(int i) const;
    std::string answerGivenTo(int message) const { return getA(message + choiceCount); }

    /// A fact of the first mail, or with "2" or "3" appended of a further one: the sender's "Name" and
    /// "Icon" code, the message "No" that it comes before, its "Mailed" exchanges, and "Qend" 1 when it ends
    /// with a reply.
    std::string getMData(const std::string& key) const;

    /// A line of the mails, and the reply to it.
    std::string getMQ(int slot) const;
    std::string getMA(int slot) const;

    // The card and the dialog

    /// Shows the player's card or this contact's, in place of any that this engine shows already.
    void ShowProfileNode(engine::Node& parent, bool player);

    /// A yes that the card's dialog has left pending goes with it.
    void closeProfile();

    /// Shows a dialog in place of any earlier one. Its yes only sets `yesPressed`. A yes that is still
    /// pending is dropped, or it would be taken for the answer to the new question.
    void setupDialog(engine::Node& parent, const DialogTexts& texts);

private:
    struct ProfileTexts {
        std::array<std::string, contactCount> NAME, OLD, HEIGHT, JOB, BLOOD, STAR, INTRO;
    };
    enum class CloseTarget { card, largePicture };

    static constexpr int messageSlots = 95;

    int lastMessage() const { return questionCount[characterIndex] - 1; }

    // messageManager.cpp
    void mendContradictions();
    void setQuestionNumber(int message);
    void setAnswered(bool answered);
    void setEnded();

    // messageManagerClock.cpp
    bool hasMail(int mail) const;
    std::optional<int> mailDueHere(bool delivered) const;
    void deliverMail(int mail);
    void deliverMessage();
    std::string stampOfDueMessage();

    // messageManagerTexts.cpp
    void setString(int character);
    void loadProfiles(Route route);
    void loadMailTables(Route route);
    void loadMessages(Route route, int character);
    void loadMailTexts(Route route, int character);
    std::string textAt(int slot) const;

    // messageManagerCard.cpp
    void addContactFacts(engine::Node& card, engine::Point name, float frameWidth) const;
    void addCardButtons(engine::Node& card, engine::Point row, bool player);
    static void coverBtnCallback() {}
    void closebtnCallback(CloseTarget target);
    void switchBtnCallback();
    void retryBtnCallback(int cardNumber);
    void seeProfileBtnCallback(int cardNumber);
    void askOnCard(int action, const std::string& title, const std::string& message);
    void ynBtnCallback(DialogButton button);
    void tweetBtnCallback();
    static void shareCapscreen(bool succeeded);

    /// The next message is stamped with the current time, as the first after a restart is.
    bool questionTimeNow = false;
    bool messageReadyFlag = false;
    bool doubleSpeed = false;
    std::array<int, choiceCount> answerOrder{};
    int randomWait = 0;
    int randomReadWait = 0;

    std::array<std::string, messageSlots> messageTexts;
    ProfileTexts profileTexts;
    std::array<int, mailEntryCount> mailQuestion{};
    std::array<int, mailEntryCount> mailPanels{};
    std::array<int, mailEntryCount> mailQend{};
    std::array<std::string, mailEntryCount> mailSender;

    std::weak_ptr<engine::Node> profileNode;
    std::weak_ptr<engine::Node> seeProfileNode;
    std::weak_ptr<engine::Node> seeProfileFooter;
    std::weak_ptr<engine::Node> seeProfileIntroLabel;
    std::weak_ptr<engine::Node> seeProfileShareButton;
    bool seeProfileTextHidden = false;
    std::weak_ptr<engine::Node> dialogNode;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
