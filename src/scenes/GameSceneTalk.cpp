/*
 * Builds the talk list of the home scene and keeps its previews and badges up to date. Three
 * numbers must be kept apart: the slot picks a contact and its manager, the rank tells how recent
 * its latest stamp is, and the row is where it is drawn once the offer and the ad rows are counted
 * in. Building the list stores each row's preview and badge by slot, and `messageSD` later writes
 * to them by the same slot, so the list has to exist before that runs.
 */
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "scenes/Badges.h"
#include "scenes/GameScene.h"
#include "scenes/HomeLayout.h"
#include "shell/Pictures.h"

namespace tessaroune {
namespace {

/// When the latest thing was said, by either side.
std::int64_t latestStamp(const messageManager& manager) {
    // An open question is newer than any answer, and the last answer belongs to the question
    // before. At `questionNumber` 4 this is the time of question 4 while it awaits its answer, and
    // otherwise the time of answer 3.
    return manager.awaitsAnswer() ? manager.getQTime(manager.questionNumber)
                                  : manager.getATime(manager.questionNumber - 1);
}

std::string unreadMailOf(const messageManager& manager) {
    return manager.checkNotiMail(messageManager::MailCheck::unread);
}

std::string previewOf(const messageManager& manager) {
    // Waiting mail comes before an open question, and that before the player's last answer. At
    // question 0 with nothing waiting there is no earlier answer to show, so the preview stays
    // empty.
    if (manager.waitingMail()) return unreadMailOf(manager);
    if (manager.awaitsAnswer()) return manager.getQ();
    return manager.questionNumber > 0 ? manager.answerGivenTo(manager.questionNumber - 1) : std::string();
}

/// An empty row with the line under it. Only a row kept for an ad is ever disabled; it then shows an
/// ornament, so that it leaves no hole in the list when no ad covers it.
std::shared_ptr<SmartButton> addRow(engine::ScrollView& list, int row, OnTap onTap) {
    auto back =
        SmartButton::create("talk/talk_friend_off.png", "talk/talk_friend_on.png", "talk/talk_ad_row.png");
    back->setClickListener([onTap = std::move(onTap)](engine::Widget&) { onTap(); });
    // The list's y grows upwards, so rows are counted down from the top of the inner area. With a
    // row picture 118 high and an inner height of 1180, row 0 is centred at 1121 and row 2 at 885.
    const float y = std::trunc(list.innerSize().height - (static_cast<float>(row) + 0.5F) * back->height());
    add(list, back, {.at = {screenCenter().x, y}, .z = z::wall});

    const auto line = sprite("home/list_Border.png");
    add(list, line,
        {.at = below(*back),
         .scale = Point{std::trunc(scaleToWidth(*line, screenSize().width)), 1},
         .z = z::chrome});
    return back;
}

struct Speaker {
    int character;
    std::string name;
    /// Of the name, above the middle of the row.
    float nameRise;
};

/// Adds the icon, the name and what was said, and returns the last.
std::shared_ptr<engine::Label> fillRow(Node& list, const Node& row, const Speaker& speaker,
                                       const std::string& words) {
    const auto icon = add(list, sprite(pictures::talkIcon(speaker.character)),
                          {.at = {10, row.y()}, .anchor = anchor::left, .z = z::chrome});
    const Point beside = rightOf(*icon, 10);
    // The name grows upwards and the words downwards from the same point beside the icon, so
    // neither has to know the other's height.
    add(list, label(speaker.name, 23, black),
        {.at = beside + Point{0, speaker.nameRise}, .anchor = anchor::bottomLeft, .z = z::chrome});

    auto preview = add(list, label(words, 20, grey, {screenSize().width - 250, 50}),
                       {.at = beside, .anchor = anchor::topLeft, .z = z::chrome});
    preview->setLineSpacing(-5);
    preview->setLineHeight(preview->lineHeight() + 10);
    return preview;
}

std::shared_ptr<engine::Sprite> addMark(Node& list, const Node& row, const char* picture) {
    return add(list, sprite(picture),
               {.at = {screenSize().width - 30, row.y()}, .anchor = anchor::right, .z = z::overlay});
}

}  // namespace

void GameScene::setupTalkSelectNode(bool rebuild) {
    Node& tab = newTabRoot(talkListNode, Tab::talk, rebuild);
    addListPage(tab);

    const int freeRows = adRowCount(game.contectNum);
    // The height must cover every row that `talkRowOf` can give out. Five contacts with the offer
    // need 5 + 2 + 1 = 8 rows, which is 944 units, and the last contact then lands in row 7.
    const int rows = game.contectNum + freeRows + (speedOfferShown ? 1 : 0);
    talkScrollView = add(tab,
                         scrollView({screenSize().width, belowHeader() - footerHeight},
                                    static_cast<float>(rows * talkRowPitch)),
                         {.at = {screenCenter().x, footerHeight}, .z = z::content});

    if (speedOfferShown) addOfferRow();

    std::vector<std::int64_t> stamps;
    stamps.reserve(managers.size());
    for (const auto& manager : managers) stamps.push_back(latestStamp(*manager));
    // The ranks come in slot order, so the position in the vector is the slot. Rows are therefore
    // added by slot, though they appear by recency.
    for (int slot = 0; const int rank : ranksByRecency(stamps)) {
        addContactRow(slot++, talkRowOf(rank, speedOfferShown));
    }

    // The buttons of the list before this one are dropped, so that an index here keeps matching
    // the same index in `adRows`.
    adCoverButtons.clear();
    for (int index = 0; index < freeRows; ++index) {
        const auto row = addRow(*talkScrollView, adRows[index], coverBtnCallback);
        row->setEnabled(false);
        adCoverButtons.push_back(row);
    }
}

/// The offer is made by the last character, whether or not that contact has arrived.
void GameScene::addOfferRow() {
    const auto row = addRow(*talkScrollView, 0, [this] { videoBtnCallback(); });
    fillRow(*talkScrollView, *row, {lastCharacter, talkNames[lastCharacter], 0},
            LocalizedString("2XSPEED_MSG"));
    addMark(*talkScrollView, *row, "video/btn_movie.png");
}

void GameScene::addContactRow(int slot, int row) {
    const int character = contactOrder[slot];
    const std::string preview = previewOf(*managers[slot]);
    // The tap carries the slot and not the row, because the row changes whenever the order of the
    // contacts does.
    const auto back = addRow(*talkScrollView, row, [this, slot] { talkBtnCallback(slot); });
    rowPreviews[slot] = fillRow(*talkScrollView, *back, {character, talkNames[character], 10}, preview);
    rowPreviews[slot]->abridgeToOneLine();
    rowBadges[slot] = addMark(*talkScrollView, *back, "talk/talk_batch.png");
    rowBadgeCounts[slot] = addBadgeCount(*rowBadges[slot]);
    engine::log("lastMessage:%s", preview.c_str());
}

void GameScene::messageSD() {
    readyCount = 0;
    for (int slot = 0; slot < game.contectNum; ++slot) {
        const messageManager& manager = *managers[slot];
        // Either an answer or a reading is enough to clear the mark. A contact adds at most 1, so
        // `readyCount` is a number of contacts and not of messages.
        const bool unseen = !manager.isAnswered && !manager.Readed(false);
        showOnBadge(*rowBadges[slot], *rowBadgeCounts[slot], unseen ? 1 : 0);
        if (!unseen) continue;
        ++readyCount;
        // The row was built with the preview of that moment, so a contact with something unseen
        // gets its text anew: the question if one is ready, otherwise the mail.
        rowPreviews[slot]->setText(manager.messageReady() ? shortPreview(manager.getQ())
                                                          : unreadMailOf(manager));
    }
    showOnBadge(*talkBadge, *talkBadgeCount, readyCount);

    // The new count is stored before the rebuild starts, so going from 2 to 3 rebuilds once and a
    // further 3 does nothing. This stays last because the rebuild replaces the previews and badges
    // that the loop writes to.
    if (std::exchange(lastReadyCount, readyCount) != readyCount) setupTalkSelectNode(true);
}

}  // namespace tessaroune
