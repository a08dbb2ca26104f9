/*
 * Leads a new player from the choice of a language to the home scene. The constructor shows the
 * languages; picking one loads its texts, takes that panel away, builds the form for name and
 * gender and stores a first reminder for the contacts. The language has to come first, since both
 * the form and the reminders are made from its texts. Confirming checks the two entries, saves
 * them with the time of the first play and moves on to the friends tab.
 */
#include "scenes/OpeningScene.h"

#include <algorithm>

#include "conversation/Stamps.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphemes.h"
#include "scenes/GameScene.h"
#include "scenes/LanguageChoice.h"
#include "shell/ads/AdsManager.h"

namespace tessaroune {
namespace {

constexpr int woman = 0;
constexpr int man = 1;
constexpr std::size_t longestName = 8;
constexpr float textSize = 20;
constexpr Size nameBoxSize{456, 65};
constexpr engine::Transition toHome{engine::Transition::Kind::slideInFromLeft, 0.15F};

std::string genderIcon(int gender, bool on) {
    return engine::format("opening/start_icon_%c_%s.png", gender == woman ? 'F' : 'M', on ? "on" : "off");
}

/// The friends list and the cards show the name, where one of gaps alone would show as nothing.
bool showsSomething(const std::string& name) {
    // In an empty name no letter fails the test, so `all_of` is true and the name is refused like
    // a blank one. A single visible letter is enough to pass.
    return !std::ranges::all_of(engine::decodeUtf8Leniently(name), [](char32_t letter) {
        return engine::isSpace(letter) || engine::isInvisible(letter);
    });
}

void saveFirstPlay(const std::string& playerName, int gender) {
    const std::int64_t now = engine::now();
    // Date and stamp come from the same reading of the clock, so they cannot fall on different
    // sides of midnight. `tm` counts years from 1900 and months from 0, so a month of 0 is written
    // as 01.
    const std::tm date = engine::localTime(now);
    saved::isFirstTime().save(false);
    saved::startDate().save(
        engine::format("%04d/%02d/%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday));
    saved::startTime().save(localStamp(now));
    saved::firstPlayTime().save(engine::now());
    saved::myname().save(playerName);
    // The running game's copy is set along with the saved one, so that the two agree.
    Game::getInstance().gender = gender;
    saved::gender().save(gender);
}

}  // namespace

std::shared_ptr<engine::Scene> OpeningScene::scene() {
    return sceneOf(std::make_shared<OpeningScene>());
}

OpeningScene::OpeningScene() : adsManager(AdsManager::getInstance()) {
    setupLanguageNode();
    adsManager.showOpeningBanner();
    scheduleUpdate();
}

void OpeningScene::update(float dt) {
    adsManager.update(dt, *this);
}

void OpeningScene::setupLanguageNode() {
    const auto panel = add(*this, group(), {.z = z::ground});
    languageNode = panel;
    add(*panel, sprite("opening/bg_language.png"), {.at = screenCenter(), .z = z::ground});

    for (int number = 1; number <= languageCount; ++number) {
        const auto choice = button(engine::format("opening/btn_language%d_off.png", number),
                                   engine::format("opening/btn_language%d_on.png", number), [this, number] {
                                       // The pictures count from 1 and `Language` from 0, so the
                                       // order of the enum has to match the numbers of the
                                       // pictures.
                                       languageBtnCallback(static_cast<Language>(number - 1));
                                   });
        // Each choice lies its own height and 20 more below the last. With choices 80 high, the
        // first is centred 18 below the middle of the screen and the second 118.
        const float drop = (choice->height() + 20) * static_cast<float>(number) - 82;
        add(*panel, choice, {.at = screenCenter() - Point{0, drop}, .z = z::page});
    }
}

void OpeningScene::languageBtnCallback(Language language) {
    chooseLanguage(language);
    dismiss(languageNode);
    setupOpeningNode();
    saveNotiData();
}

/// Until a contact's chat has been opened, its reminder shows its first message.
void OpeningScene::saveNotiData() {
    // No gender has been chosen at this point, so the reminders are stored for both routes.
    for (const Route route : {Route::F(), Route::M()}) {
        for (int character = 0; character < contactCount; ++character) {
            const std::string name = LocalizedStringAt("TALK_NAME", {route.gender(), character});
            const std::string message = LocalizedStringAt(route.textKey("QUESTION", character), {0});
            saved::Contact(route, character).notiText().save((name + " : ").append(message));
        }
    }
}

void OpeningScene::setupOpeningNode() {
    formNode = add(*this, group(), {.z = z::ground});
    Node& form = *formNode;

    add(form, sprite("opening/start_pg.png"), {.at = screenCenter(), .z = z::ground});
    const auto frame = add(form, sprite("opening/frame_top2.png"), {.at = screenCenter(), .z = z::page});
    const auto logo = add(form, sprite(LocalizedString("opening/tessa_roune_rogo.png")),
                          {.at = above(*frame), .z = z::page});
    add(form,
        button(LocalizedString("opening/btn_top_on.png"), LocalizedString("opening/btn_top_off.png"),
               [this] { confirmBtnCallback(); }),
        {.at = below(*frame, 20), .anchor = anchor::top, .z = z::page});

    // Each part hangs from one placed earlier: the name box from the logo, the icons from the name
    // box, and the message from the frame's left edge and the captions' top. The order of these
    // calls must therefore stay, as the icons need a name box to be measured from.
    addNameBox(below(*logo, 50));
    const float captionsTop = addGenderIcons(below(*nameEditBox, 50));
    add(form, label(LocalizedString("OPENING_MSG"), textSize, black, {frame->width() - 50, 60}),
        {.at = {leftOf(*frame, -25).x, captionsTop - 35}, .anchor = anchor::topLeft, .z = z::chrome});
    // One label serves refused letters and missing entries alike, so the latest warning replaces
    // the one before. It starts empty and keeps its place above the name box.
    warningLabel = add(form, label("", textSize, red),
                       {.at = above(*nameEditBox, 10), .anchor = anchor::bottom, .z = z::page});
}

void OpeningScene::addNameBox(Point top) {
    nameEditBox = add(*formNode, std::make_shared<engine::EditBox>(nameBoxSize, "opening/frame_top_name.png"),
                      {.at = top, .anchor = anchor::top, .z = z::page});
    const std::string font = LocalizedString("TEXT_FILE");
    nameEditBox->setFont(font, 25);
    nameEditBox->setTextColor(black);
    nameEditBox->setPlaceholder(LocalizedString("OPENING_NAME_MSG"));
    nameEditBox->setPlaceholderFont(font, textSize);
    nameEditBox->setPlaceholderColor(grey);
    nameEditBox->setMaxLength(longestName);
    // Names are shown on the friends list and the card in the same font, which would draw a box instead.
    nameEditBox->setRefusalCallback(
        [this] { warningLabel->setText(LocalizedString("NAME_LETTER_WARNING")); });
}

/// Returns the y of the top of the icons' captions.
float OpeningScene::addGenderIcons(Point top) {
    // What the player sees of each icon is a cover, which shows whether it is the chosen one.
    const auto addIcon = [this](int gender, const char* caption, Point at, Point anchorPoint) {
        const auto icon = add(*formNode,
                              button(genderIcon(gender, false), genderIcon(gender, true),
                                     [this, gender] { genderCallback(gender); }),
                              {.at = at, .anchor = anchorPoint, .z = z::page});
        add(*formNode, label(LocalizedString(caption), textSize, black),
            {.at = below(*icon, 10), .anchor = anchor::top, .z = z::page});
        // The cover and not the button is returned, as it is the cover that `genderCallback`
        // redraws. It starts as not chosen, in keeping with `selectedGender`.
        return add(*formNode, sprite(genderIcon(gender, false)),
                   {.at = boxOf(*icon).center(), .z = z::pageCover});
    };
    // The icons end up 30 to either side of `top`. With icons 100 wide, the first is centred 80 to
    // the left of it, and adding 100 + 60 puts the second 80 to the right.
    iconCoverF = addIcon(woman, "GENDER_TXT_F", top - Point{30, 0}, anchor::topRight);
    // The second icon is placed by the first one's size, level with it.
    iconCoverM = addIcon(man, "GENDER_TXT_M", iconCoverF->position() + Point{iconCoverF->width() + 60, 0},
                         anchor::center);
    return below(*iconCoverM, 10).y;
}

void OpeningScene::genderCallback(int gender) {
    selectedGender = gender;
    // Both covers are redrawn on every tap, so a change of mind also turns off the icon chosen
    // before.
    iconCoverF->setPicture(genderIcon(woman, gender == woman));
    iconCoverM->setPicture(genderIcon(man, gender == man));
}

void OpeningScene::confirmBtnCallback() {
    playerName = nameEditBox->text();
    // The test asks whether a choice has been made and not for its value, so `woman`, which is 0,
    // passes. When both entries are missing, the warning is about the gender.
    if (!selectedGender || !showsSomething(playerName)) {
        warningLabel->setText(LocalizedString(selectedGender ? "NAME_WARNING" : "SEX_WARNING"));
        return;
    }
    // Saved before the home scene is created, so that the name and gender are in place by then.
    saveFirstPlay(playerName, *selectedGender);
    engine::director().runScene(GameScene::scene(Tab::friends), toHome);
}

}  // namespace tessaroune
