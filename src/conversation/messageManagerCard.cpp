/*
 * Builds the profile card for the player or a contact, the large picture above it and the yes/no
 * dialogs. `ShowProfileNode` lays the card out from the top down, then adds the facts and a row of
 * three buttons. A button that needs consent goes through `askOnCard`, which notes the action and
 * opens a dialog; the answer only sets `yesPressed`, and the action is carried out elsewhere.
 * Nodes are held by weak pointers, so callbacks check that a node still exists before using it.
 */
#include <algorithm>
#include <utility>

#include "conversation/messageManager.h"
#include "engine/core/Strings.h"
#include "shell/Game.h"
#include "shell/Pictures.h"
#include "shell/Sharing.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {
namespace {

constexpr float factSize = 20;
constexpr float slideSeconds = 0.25F;

// Reads the save directly, since a manager knows only the route being played. The test must stay
// the same as that of `hasEndedWell`.
int goodEndsOnBothRoutes() {
    int count = 0;
    for (const Route route : {Route::M(), Route::F()}) {
        for (int character = 0; character < contactCount; ++character) {
            const saved::Contact contact(route, character);
            if (contact.isEnd().load() && contact.motion().load() >= affectionForGoodEnd) ++count;
        }
    }
    return count;
}

std::string playTimeText() {
    // A clock that has been set back would give a negative time.
    const auto minutes = std::max<std::int64_t>(engine::now() - saved::firstPlayTime().load(), 0) / 60;
    // Hours are not cut at a day: 3725 seconds are 62 minutes and give "01:02", while 6000 minutes
    // give "100:00".
    return engine::format("%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

void addPlayerFacts(Node& card, Point name) {
    // Each one counted in `contectNum` is worth two secrets. With 3 of them and 2 good ends the
    // rows show "06/20" and "08/40".
    const int secrets = 2 * Game::getInstance().contectNum;
    const std::array<std::pair<const char*, std::string>, 4> rows{{
        {"START_DATE_TAG", saved::startDate().loadOr("00")},
        {"SECRET_NUM_TAG", engine::format("%02d/20", secrets)},
        {"COLLECTION_TAG", engine::format("%02d/40", secrets + goodEndsOnBothRoutes())},
        {"GAME_TIME_TAG", playTimeText()},
    }};
    // Captions start 200 left of the name and values end 200 right of it, in rows 50, 85, 120 and
    // 155 below it.
    for (float y = name.y - 50; const auto& [caption, value] : rows) {
        add(card, label(LocalizedString(caption), factSize, black),
            {.at = {name.x - 200, y}, .anchor = anchor::left, .z = z::item});
        add(card, label(value, factSize, black),
            {.at = {name.x + 200, y}, .anchor = anchor::right, .z = z::item});
        y -= 35;
    }
}

/// Two contacts have a job with a long name.
float jobTextSize(Route route, int character) {
    if (route == Route::M() && character == 0) return 16;
    return route == Route::F() && character == 6 ? 14 : factSize;
}

/// The button whose two pictures are `stem` with "_off.png" and "_on.png", in the player's language.
std::shared_ptr<SmartButton> cardButton(const std::string& stem, OnTap onTap) {
    return button(LocalizedString(stem + "_off.png"), LocalizedString(stem + "_on.png"), std::move(onTap));
}

void slide(const std::weak_ptr<Node>& part, Point target) {
    // The part may have gone with its panel, in which case there is nothing to move.
    if (const auto node = part.lock()) node->runAction(engine::act::moveTo(slideSeconds, target));
}

}  // namespace

void messageManager::ShowProfileNode(Node& parent, bool player) {
    closeProfile();
    profileShown = true;
    // `closeProfile` returns early when no card is shown, so a yes left by another dialog has to
    // be dropped here as well.
    yesPressed = false;
    const auto card = add(parent, group(), {.z = z::modal});
    profileNode = card;

    addBlackout(*card, coverBtnCallback);
    // The parts hang on one another: the wall is placed from `middle`, the icon from the wall, the
    // name from the icon and the facts from the name. Changing one offset therefore moves
    // everything after it.
    const Point middle = screenCenter() + Point{0, Game::isTallScreenSize() ? 50.0F : 0};
    const auto frame = add(*card, sprite("profile/prpfile_frame_01.png"), {.at = middle, .z = z::item});
    const auto wall =
        add(*card, sprite(player ? pictures::playerWall() : pictures::profileWall(characterIndex)),
            {.at = middle + Point{0, 56}, .anchor = anchor::bottom, .z = z::item});
    add(*card, button("profile/prpfile_close.png", [this] { closebtnCallback(CloseTarget::card); }),
        {.at = {rightOf(*wall).x, below(*wall).y}, .anchor = anchor::topRight, .z = z::item});
    const auto icon =
        add(*card, sprite(player ? pictures::playerIcon() : pictures::profileIcon(characterIndex)),
            {.at = below(*wall), .z = z::detail});
    const auto name =
        add(*card, label(player ? saved::myname().load() : profileTexts.NAME[characterIndex], 25, black),
            {.at = below(*icon, 30), .z = z::item});

    if (player) {
        addPlayerFacts(*card, name->position());
    } else {
        addContactFacts(*card, name->position(), frame->width());
    }

    const auto lowerFrame = add(*card, sprite("profile/wall/profile_frame_02.png"),
                                {.at = middle - Point{0, 215}, .anchor = anchor::top, .z = z::detail});
    addCardButtons(*card, boxOf(*lowerFrame).center(), player);
}

void messageManager::addContactFacts(Node& card, Point name, float frameWidth) const {
    const Game& game = Game::getInstance();
    // English captions are too long to share a line with their values.
    const bool stacked = game.mySelectLanguage == Language::english;
    // Places a caption at an offset from the name. Its value stands `indent` to the right, or 20
    // below when stacked, where `indent` has no effect.
    const auto addFact = [&](const char* caption, const std::string& value, Point fromName, float indent,
                             float size = factSize) {
        const Point at = name + fromName;
        add(card, label(LocalizedString(caption), factSize, black),
            {.at = at, .anchor = anchor::left, .z = z::item});
        add(card, label(value, size, black),
            {.at = at + (stacked ? Point{0, -20} : Point{indent, 0}), .anchor = anchor::left, .z = z::item});
    };

    const int who = characterIndex;
    // For this contact the JOB text holds a relationship, so only the caption changes.
    const bool childhoodFriend = game.route() == Route::F() && who == lastCharacter;
    const float left = 60 - frameWidth / 2;
    const float right = stacked ? -30 : 10;
    // The right column has three rows: at 40, 80 and 120 below the name, or at 40, 90 and 140 when
    // stacked, which leaves room for the value under each caption. The left column keeps its 40
    // between rows in both layouts.
    const float pitch = stacked ? 50 : 40;
    addFact("AGE_TAG", profileTexts.OLD[who], {left, -50}, 60);
    addFact("HEIGHT_TAG", profileTexts.HEIGHT[who], {left, -90}, 60);
    addFact(childhoodFriend ? "RELATIONSHIP_TAG" : "JOB_TAG", profileTexts.JOB[who], {right, -40}, 60,
            jobTextSize(game.route(), who));
    addFact("BLOOD_TAG", profileTexts.BLOOD[who], {right, -40 - pitch}, 80);
    addFact("STAR_TAG", profileTexts.STAR[who], {right, -40 - 2 * pitch}, 60);
}

void messageManager::addCardButtons(Node& card, Point row, bool player) {
    // Contacts are numbered from 1 because 0 already means `restartEveryone`: contact 4 has number
    // 5. The callbacks for the profile and the restart both take this number.
    const int number = player ? restartEveryone : characterIndex + 1;
    const auto first =
        player ? cardButton("profile/btn_switch2", [this] { switchBtnCallback(); })
               : cardButton("profile/btn_profile", [this, number] { seeProfileBtnCallback(number); });
    // One button width is the step, so the three buttons touch: at a width of 180 their centres
    // lie at -180, 0 and 180 from the middle of the row.
    const Point step{first->width(), 0};
    add(card, first, {.at = row - step, .z = z::detail});
    add(card, cardButton("profile/btn_twitter", [this] { tweetBtnCallback(); }), {.at = row, .z = z::detail});
    add(card, cardButton("profile/btn_retry", [this, number] { retryBtnCallback(number); }),
        {.at = row + step, .z = z::detail});
}

void messageManager::closeProfile() {
    if (!profileShown) return;
    profileShown = false;
    yesPressed = false;
    // The member is emptied before the card is taken down, so nothing can reach the old card
    // through it afterwards.
    dismiss(std::exchange(profileNode, {}));
}

void messageManager::seeProfileBtnCallback(int cardNumber) {
    const auto card = profileNode.lock();
    if (!card) return;
    // Undoes the plus one of `addCardButtons`.
    const int character = cardNumber - 1;
    const Size screen = screenSize();

    // Left true from an earlier visit, it would make the first tap close the new picture instead
    // of clearing the text away.
    seeProfileTextHidden = false;
    const auto panel = add(*card, group(), {.z = z::largePicture});
    seeProfileNode = panel;

    add(*panel,
        button(pictures::portrait(character), [this] { closebtnCallback(CloseTarget::largePicture); }),
        {.at = screenCenter(), .scale = uniform(Game::isTallScreenSize() ? 1 : 0.9F), .z = z::detail});
    const auto footer = sprite("footer/footer_bg.png");
    seeProfileFooter = add(*panel, footer,
                           {.at = {screenCenter().x, footer->height()},
                            .scale = Point{1, 2},
                            .opacity = halfTransparent,
                            .z = z::detail});
    const auto intro =
        add(*panel,
            label(profileTexts.INTRO[character], 23, white, {screen.width - 60, 2 * footer->height() - 10}),
            {.at = {30, footer->y() - 10}, .anchor = anchor::left, .z = z::detail});
    // The half-clear footer alone is too pale over white clothes.
    intro->setEffects({.edge = engine::TextEffects::Edge::glow});
    seeProfileIntroLabel = intro;
    seeProfileShareButton = add(*panel, button("present/btn_twitter.png", [this] { tweetBtnCallback(); }),
                                {.at = {screen.width - 40, screen.height - 70}, .z = z::bar});
}

// A tap on the large picture has two stages, told apart by `seeProfileTextHidden`: the first
// clears footer, text and share button away, the second removes the panel and returns to the card
// beneath.
void messageManager::closebtnCallback(CloseTarget target) {
    if (target == CloseTarget::card) {
        closeProfile();
    } else if (seeProfileTextHidden) {
        dismiss(std::exchange(seeProfileNode, {}));
    } else {
        // The first tap on the large picture leaves it alone on the screen.
        constexpr float offScreen = -370;
        seeProfileTextHidden = true;
        slide(seeProfileFooter, {screenCenter().x, offScreen});
        slide(seeProfileIntroLabel, {30, offScreen});
        // The share button sits near the top edge, so it leaves upwards while the others go down.
        if (const auto share = seeProfileShareButton.lock()) slide(share, share->position() + Point{0, 185});
    }
}

void messageManager::switchBtnCallback() {
    askOnCard(switchRoute, LocalizedString("SEX_CH_TAG"), LocalizedString("DATA_CONTINUE_TAG"));
}

void messageManager::retryBtnCallback(int cardNumber) {
    askOnCard(cardNumber, "", LocalizedString("RETRY_TAG"));
}

// The action is noted before the dialog opens, so a yes finds it in place. Without a card nothing
// is asked and the earlier action stays.
void messageManager::askOnCard(int action, const std::string& title, const std::string& message) {
    const auto card = profileNode.lock();
    if (!card) return;
    pendingDialogAction = action;
    setupDialog(*card, {title, message, LocalizedString("YES_TAG"), LocalizedString("NO_TAG")});
}

void messageManager::setupDialog(Node& parent, const DialogTexts& texts) {
    yesPressed = false;
    // The earlier dialog must go before `dialogNode` is overwritten, since this is the handle by
    // which it is dismissed.
    dismiss(dialogNode);
    dialogNode = addYesNoDialog(
        parent, texts, [this](DialogButton pressed) { ynBtnCallback(pressed); }, coverBtnCallback);
}

void messageManager::ynBtnCallback(DialogButton button) {
    // A no leaves `pendingDialogAction` as it was, so that value means something only while
    // `yesPressed` is true.
    yesPressed = button == DialogButton::yes;
    dismiss(dialogNode);
}

void messageManager::tweetBtnCallback() {
    // The callback is static and uses no member; a capture that fails ends there without a
    // message.
    captureScreenshot(lifetime_, shareCapscreen);
}

void messageManager::shareCapscreen(bool succeeded) {
    if (succeeded) shareScreenshot();
}

}  // namespace tessaroune
