/*
 * Plays the game as a person would: it finds pictures and texts in the running scene, scrolls to
 * them, taps them and lets frames pass until the game has reacted. Steps from opening a tab to
 * playing a whole story are built on the same few search functions. The save is read beside the
 * screen to know whose turn it is and which message comes next. A save can also be written in
 * advance to start in mid-story. The chat functions rely on the partner that openChat remembers,
 * so it has to come first.
 */
#include "game/support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "chat/TalkLayer.h"
#include "conversation/Stamps.h"
#include "engine/core/Strings.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widget.h"
#include "shell/Pictures.h"

namespace testing_support {
namespace {

using namespace tessaroune;

constexpr auto splashTime = 3500ms;
// The most game time that waitForContact lets pass before it reports that the contact does not
// write.
constexpr auto longestWait = 12min;

Route route() {
    // Asked anew each time, because switchRoute changes it in the middle of a test.
    return Game::getInstance().route();
}

// Walks the tree parents first and children in order, so the last match is the one furthest on in
// the tree. An invisible node hides its whole subtree, even children that are visible themselves.
void collect(const Player::NodePtr& node, const Player::Match& matches, std::vector<Player::NodePtr>& found) {
    if (!node || !node->isVisible()) return;
    if (matches(*node)) found.push_back(node);
    for (const auto& child : node->children()) collect(child, matches, found);
}

template <class T>
bool isA(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

void saveProgress(Route route, const Progress& progress) {
    const saved::Contact contact(route, progress.character);
    contact.questionNumber(progress.message).save(progress.message);
    contact.motion().save(progress.affection);
    for (int message = 0; message < progress.message; ++message) {
        // The messages lie 300 seconds apart, and each is answered after 60. With three of them,
        // the first came 900 seconds ago and the last 300, so no stamp lies in the future.
        const std::int64_t when = engine::now() - 300LL * (progress.message - message);
        contact.questionTime(message).save(localStamp(when));
        contact.answerTime(message).save(localStamp(when + 60));
        contact.answer(message).save(static_cast<int>(Reply::warm));
    }
    for (const MailScript& script : scenarioOf(route).mails) {
        // Entries beyond the last character are further mails of that character. The entry after
        // the last one is therefore stored with him under flag 1, while an ordinary entry gets
        // flag 0.
        const int character = std::min(script.entry, lastCharacter);
        // A mail counts as read only if the story is past its message. With four messages done,
        // the one before message 3 is marked and the one before message 4 is left for the player.
        if (character != progress.character || script.beforeMessage >= progress.message) continue;
        contact.mailFlag(script.entry - character).save(true);
        contact.mailReaded(script.entry - character).save(true);
    }
}

}  // namespace

// Starting

void Player::startNewGame(Language language, Route route, const std::string& name) {
    // The save is kept over the relaunch, so the opening can be played only if no earlier game has
    // been stored.
    relaunch();
    playOpening(language, route, name);
}

void Player::playOpening(Language language, Route route, const std::string& name) {
    // The pictures are numbered one higher than the enum.
    tapPicture(engine::format("opening/btn_language%d_off.png", static_cast<int>(language) + 1));
    scrollToAndTap(isA<engine::EditBox>);
    type(name);
    tapPicture(engine::format("opening/start_icon_%c_off.png", route.textLetter()));
    tapLocalizedPicture("opening/btn_top_on.png");
    settle();
}

void Player::startFromSave(const Save& save) {
    prepareSave(save);
    relaunch();
}

void Player::prepareSave(const Save& save) {
    // The running game has to end before its files are deleted, so that it cannot write them again
    // afterwards.
    quit();
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.path())) remove_all(file.path());
    // Starts the game on the empty folder without the splash, so that the saved values can be
    // written through the game's own types.
    startGame();
    // Dates the first play back by the delay of the last contact wanted, so that this one is just
    // due. At least one contact is needed: for 0 the index is out of range and at() throws.
    const std::int64_t firstPlay = engine::now() - Game::contactArrivalDelays.at(save.contacts - 1);
    const std::string stamp = localStamp(firstPlay);
    saved::isFirstTime().save(false);
    // Takes the date out of the stamp by position: digits 20300107 become 2030/01/07.
    saved::startDate().save(stamp.substr(0, 4) + '/' + stamp.substr(4, 2) + '/' + stamp.substr(6, 2));
    saved::startTime().save(stamp);
    saved::firstPlayTime().save(firstPlay);
    saved::myname().save("Alex");
    saved::mySelectLanguage().save(save.language);
    saved::gender().save(save.route.gender());
    saved::contectNum().save(save.contacts);
    // Game loaded its fields from the empty save at the start, so it has to read them again.
    Game::getInstance().loadData();
    for (const Progress& progress : save.progress) saveProgress(save.route, progress);
}

void Player::relaunch(Seconds away) {
    quit();
    // The clock moves while the game is closed, so the game sees the time as spent away.
    host.clock += away.count();
    launchGame();
    wait(splashTime);
    settle();
}

// The home scene

void Player::openTab(Tab tab) {
    // The order has to match the Tab enum, whose value is the index.
    constexpr std::array names{"friend", "talk", "present", "other"};
    tapLocalizedPicture(engine::format("footer/btn_footer_%s_off.png", names.at(static_cast<int>(tab))));
}

void Player::openCard(int character) {
    openTab(Tab::friends);
    scrollToAndTap(withPicture(pictures::profileIcon(character)));
}

void Player::openOwnCard() {
    openTab(Tab::friends);
    tapPicture(pictures::playerIcon());
}

void Player::closeCard() {
    tapPicture("profile/prpfile_close.png");
}

void Player::openAlbum(int character) {
    openTab(Tab::presents);
    tapPicture(pictures::albumCover(character));
    settle();
}

void Player::leaveGift() {
    tapPicture("talk/btn_back_backup.png");
    settle();
}

void Player::switchLanguage(Language language) {
    openTab(Tab::other);
    scrollToAndTap(
        withPicture(engine::format("btn_other_language%d_off.png", static_cast<int>(language) + 1)));
}

void Player::switchRoute() {
    openOwnCard();
    tapLocalizedPicture("profile/btn_switch2_off.png");
    // The switch takes effect only once the dialog is confirmed. From then on the story functions
    // look up the other route.
    sayYes();
}

// Dialogs

void Player::sayYes() {
    tapDialogButton(true);
    settle();
}

void Player::sayNo() {
    tapDialogButton(false);
}

void Player::tapDialogButton(bool yes) {
    const auto buttons = findAll(withPicture("other/ynDialogbtn.png"));
    // A dialog has its Yes button before its No button. Counting from the end picks the dialog
    // found last: of four buttons, Yes is the third and No the fourth.
    const std::size_t fromEnd = yes ? 2 : 1;
    ASSERT_GE(buttons.size(), fromEnd) << "no such dialog is open";
    tapOnceItTakesTouches(*buttons[buttons.size() - fromEnd]);
}

void Player::tapOnceItTakesTouches(const std::string& picture) {
    const auto button = findPicture(picture);
    ASSERT_TRUE(button) << "no picture " << picture << " on screen";
    tapOnceItTakesTouches(*button);
}

// The node has to be a widget, as the cast is not checked, and the caller has to keep it alive
// while the frames pass.
void Player::tapOnceItTakesTouches(const Node& button) {
    const auto takesTouches = [&button] {
        return static_cast<const engine::Widget&>(button).isTouchEnabled();
    };
    // A button may be on screen before it accepts touches, and a tap in that time would be lost.
    // After 120 frames the wait ends and the check below reports it.
    for (int frames = 0; frames < 120 && !takesTouches(); ++frames) frame();
    ASSERT_TRUE(takesTouches()) << "the button takes no touches";
    tap(button);
}

// The chat

void Player::openChat(int character) {
    if (chat()) closeChat();
    // Remembered before the chat opens; answer, waitForContact and playToEnd work on this
    // character.
    partner_ = character;
    openTab(Tab::talk);
    // A message that arrives rebuilds the list, and may take the row from under the finger.
    for (int tries = 0; tries < 3 && !chat(); ++tries)
        scrollToAndTap(withPicture(pictures::talkIcon(character)));
    settle();
    ASSERT_TRUE(seesPicture(pictures::chatWall(character)))
        << "the chat with " << character << " did not open";
}

void Player::openChat(const std::string& name) {
    for (int character = 0; character < contactCount; ++character) {
        // Names depend on the current route. The first character with the name is taken.
        if (talkName(character) == name) return openChat(character);
    }
    FAIL() << "nobody is called " << name;
}

void Player::closeChat() {
    tapPicture("talk/btn_back.png");
    settle();
    ASSERT_FALSE(chat()) << "the chat did not close";
}

// Looks exactly two levels below the running scene, which must exist. The result is null when no
// chat is open, and the other functions use that as the test for it.
Player::NodePtr Player::chat() const {
    const auto scene = engine::director().runningScene();
    for (const auto& layer : scene->children()) {
        for (const auto& child : layer->children()) {
            if (isA<TalkLayer>(*child)) return child;
        }
    }
    return nullptr;
}

std::vector<std::string> Player::chatTexts() const {
    std::vector<std::string> texts;
    if (const auto open = chat()) {
        for (const auto& label : findAll(isA<engine::Label>, open)) {
            // Labels that are fully transparent count as not yet readable and are left out.
            if (label->opacity() > 0) texts.push_back(textOf(*label));
        }
    }
    return texts;
}

void Player::openAnswers() {
    tapLocalizedPicture("TL/TL_massage_off.png");
}

void Player::awaitChoices() {
    const auto takesTouches = [] {
        // The choices are searched again in each frame rather than held. The check for an empty
        // list is needed because all_of holds for no elements.
        const auto choices = findAll(withPicture("TL/TL_massage_ques.jpg"));
        return !choices.empty() && std::ranges::all_of(choices, [](const NodePtr& choice) {
            return static_cast<const engine::Widget&>(*choice).isTouchEnabled();
        });
    };
    for (int frames = 0; frames < 120 && !takesTouches(); ++frames) frame();
    ASSERT_TRUE(takesTouches()) << "the choices take no touches";
}

void Player::answer(Reply choice) {
    // Read before the tap, because sending moves the index on. The same number picks the text to
    // tap and proves afterwards that the answer went out.
    const int index = messageIndex(partner_);
    if (!seesPicture("TL/TL_massage_ques.jpg")) openAnswers();
    awaitChoices();
    tapText(reply(partner_, index, choice));
    ASSERT_EQ(messageIndex(partner_), index + 1) << "the answer was not sent";
}

void Player::openMail() {
    scrollToAndTap(withPicture("mail/tl_mail_get_frame.png"));
    ASSERT_TRUE(seesPicture("mail/prpfile_frame_01.png")) << "no mail opened";
}

void Player::closeMail() {
    // The close button appears some time after the mail opens; up to ten frames of a second each
    // are given to it.
    for (int seconds = 0; seconds < 10 && !seesPicture("mail/mail_close.png"); ++seconds) frame(1s);
    tapPicture("mail/mail_close.png");
}

void Player::readMail() {
    openMail();
    closeMail();
}

void Player::waitForContact() {
    constexpr auto stride = 5s;
    // isAnswered stays true while the contact has yet to write. The loop ends when it is the
    // player's turn or the story is over, up to one stride later than it happened.
    for (auto waited = 0s; stored(partner_).isAnswered().load() && !hasEnded(partner_); waited += stride) {
        ASSERT_LE(waited, longestWait) << talkName(partner_) << " does not write";
        frame(stride);
    }
    frame();
}

void Player::playToEnd(Reply choice) {
    // A failed ASSERT leaves only the helper in which it stands, so the loop asks for failures
    // itself; otherwise it could go on forever with a story that no longer moves.
    for (waitForContact(); !hasEnded(partner_) && !testing::Test::HasFailure(); waitForContact()) {
        // Mail is dealt with first, because while one is waiting no message is ready to be
        // answered.
        if (hasMailWaiting(partner_)) {
            readMail();
            ASSERT_FALSE(hasMailWaiting(partner_)) << "the mail does not count as read";
        } else {
            answer(choice);
        }
    }
}

void Player::tapEndFrame() {
    scrollToAndTap([](const Node& node) {
        return pictureOf(node) == "TL/clear_frame.png" || pictureOf(node) == "TL/end_frame.png";
    });
}

// Finding and reaching

std::vector<Player::NodePtr> Player::findAll(const Match& matches, const NodePtr& within) {
    std::vector<NodePtr> found;
    // A null `within` means the whole running scene, so a caller with a subtree that may be absent
    // has to check it first, as chatTexts does.
    collect(within ? within : engine::director().runningScene(), matches, found);
    return found;
}

Player::Match Player::withText(const std::string& text) {
    // The text is copied into the matcher, which may outlive the argument.
    return [text](const Node& node) { return textOf(node) == text; };
}

Player::Match Player::withPicture(const std::string& ending) {
    // Comparing only the end lets a name match whatever language folder stands before it. Too
    // short an ending would match more than one picture.
    return [ending](const Node& node) { return pictureOf(node).ends_with(ending); };
}

const Node* Player::listAround(const Node& node) {
    const Node* ancestor = node.parent();
    while (ancestor && !isA<engine::ScrollView>(*ancestor)) ancestor = ancestor->parent();
    // Null when the node lies in no list, which scrollTo takes to mean that it needs no scrolling.
    return ancestor;
}

Player::NodePtr Player::scrollTo(const Match& matches) {
    constexpr int dragsAtMost = 50;
    constexpr float margin = 10;
    // The match is sought anew after each drag, because its list may have been rebuilt.
    for (int drags = 0; drags < dragsAtMost; ++drags) {
        const auto found = findAll(matches);
        if (found.empty()) break;
        // The last match is used, the one furthest on in the tree.
        const Node* list = listAround(*found.back());
        if (!list) return found.back();

        const Rect view = list->worldBounds();
        const float distance = view.center().y - found.back()->worldBounds().center().y;
        // The middle of the node has to lie inside the view by the margin, so that a tap on it
        // does not hit the edge.
        if (std::abs(distance) < view.height / 2 - margin) return found.back();
        // A drag covers at most 0.8 of the view, so both its ends stay inside. In a view 400 high
        // with the node 500 below the middle, the finger moves 320 up; if the list follows it, 180
        // are left, which is less than 190, and the node is reached.
        const Point half{0, std::clamp(distance, -0.8F * view.height, 0.8F * view.height) / 2};
        drag(view.center() - half, view.center() + half);
    }
    return nullptr;
}

void Player::scrollToAndTap(const Match& matches) {
    const auto node = scrollTo(matches);
    // The texts on screen go into the message, since a failed search otherwise tells nothing about
    // where the game stood.
    ASSERT_TRUE(node) << "nothing of the kind can be reached among "
                      << testing::PrintToString(visibleTexts());
    tap(*node);
}

void Player::tapAtOnce(const std::string& picture) {
    auto node = findPicture(picture);
    ASSERT_TRUE(node) << "no picture " << picture << " on screen";
    const Point middle = node->unclippedBounds().center();
    // Lets go of the node before the touch, so that this function does not keep it alive if the
    // tap makes the game remove it.
    node.reset();
    tapAtOnce(middle);
}

void Player::tapAtOnce(Point at) {
    const engine::Touch finger{.location = at};
    // Both phases come without a frame in between, so the game gets no chance to update between
    // press and release.
    engine::director().touch(engine::TouchPhase::began, finger);
    engine::director().touch(engine::TouchPhase::ended, finger);
}

void Player::settle() {
    // Half a second in five steps, so that actions which follow one another each get a frame.
    for (int step = 0; step < 5; ++step) frame(100ms);
}

// The story and the save

std::string Player::text(const std::string& key) {
    return LocalizedString(key);
}

std::string Player::talkName(int character) {
    return LocalizedStringAt("TALK_NAME", {route().gender(), character});
}

std::string Player::message(int character, int index) {
    return LocalizedStringAt(route().textKey("QUESTION", character), {index});
}

std::string Player::reply(int character, int index, Reply reply) {
    // The key names the route and the character; the two numbers then choose the message and the
    // reply to it.
    return LocalizedStringAt(route().textKey("ANSWER", character), {index, static_cast<int>(reply)});
}

int Player::messageCount(int character) {
    return scenarioOf(route()).messageCounts.at(character);
}

saved::Contact Player::stored(int character) {
    // Built for the route of the moment, so a contact kept over switchRoute still refers to the
    // old one.
    return {route(), character};
}

int Player::messageIndex(int character) {
    return stored(character).questionNumber(messageCount(character) - 1).load();
}

bool Player::hasMessageWaiting(int character) {
    // Readiness alone is not enough, as a story that has ended must not count as waiting.
    return stored(character).messageReady().load() && !hasEnded(character);
}

bool Player::hasMailWaiting(int character) {
    // It is the player's turn although no message is ready, so what waits must be a mail. The end
    // of the story is not considered here; playToEnd checks that before it asks.
    return !stored(character).isAnswered().load() && !stored(character).messageReady().load();
}

}  // namespace testing_support
