/*
 * Builds the friends page: a profile band, the player's own row and the number of contacts stay
 * fixed, while the contacts' rows scroll beneath them. Each part is placed from the lower edge of
 * the one before, so moving one shifts all that follow. Tapping a row opens a card through
 * profileBtnCallback, with 0 for the player and the slot plus one for a contact.
 */
#include "engine/core/Strings.h"
#include "scenes/GameScene.h"
#include "shell/Pictures.h"

namespace tessaroune {
namespace {

constexpr auto rowPicture = "home/home_friend_off.png";
constexpr auto pressedRowPicture = "home/home_friend_on.png";
// Sets only the height of the scrolled area, 450 for five contacts. The rows themselves stack by
// their real height, so the row picture and this value must agree.
constexpr float rowPitch = 90;
constexpr float bandHeight = 50;

void addLine(Node& parent, Point at, int zOrder) {
    const auto line = sprite("home/list_Border.png");
    add(parent, line, {.at = at, .scale = Point{scaleToWidth(*line, screenSize().width), 1}, .z = zOrder});
}

/// An icon and a name on `row`, and the line under it.
void fillRow(Node& parent, const Node& row, const std::string& picture, const std::string& name, int zOrder) {
    // The icon shrinks about its centre, but the name keeps clear of its full width. An icon 100
    // wide is centred at 58 and covers 28 to 88, and the name starts at 108. `parent` must be the
    // node that holds `row`, as both share its coordinates.
    const auto icon = sprite(picture);
    const float y = boxOf(row).center().y;
    add(parent, icon, {.at = {icon->width() / 2 + 8, y}, .scale = uniform(0.6F), .z = zOrder});
    add(parent, label(name, 23, black),
        {.at = {icon->width() + 8, y}, .anchor = anchor::left, .z = z::chrome});
    addLine(parent, below(row), zOrder);
}

}  // namespace

void GameScene::setupFriendNode(bool rebuild) {
    Node& tab = newTabRoot(friendListNode, Tab::friends, rebuild);
    const Size screen = screenSize();
    addListPage(tab);

    const auto band = sprite("home/home_Border_profile.png");
    const Point bandCenter{screenCenter().x, belowHeader() - bandHeight / 2};
    add(tab, band,
        {.at = bandCenter, .scale = Point{scaleToWidth(*band, screen.width), bandHeight}, .z = z::content});
    add(tab, label(LocalizedString("PROFILE_TAG"), 23),
        {.at = {30, bandCenter.y + 12}, .anchor = anchor::topLeft, .z = z::chrome});

    const auto menu = add(tab, std::make_shared<engine::Menu>(), {.z = z::content});
    const auto ownRow =
        menu->addItem(rowPicture, pressedRowPicture, [this](Node&) { profileBtnCallback(playersCard); });
    // The row's top meets the band's lower edge: with a row 90 high, its centre is 70 below the
    // band's.
    ownRow->setPosition(bandCenter - Point{0, (bandHeight + ownRow->height()) / 2});
    fillRow(tab, *ownRow, pictures::playerIcon(), saved::myname().load(), z::content);

    // The count is padded to three digits, so seven contacts read "(007)".
    add(tab, label(LocalizedString("FRIEND_TAG") + engine::format("(%03d)", game.contectNum), 25, grey),
        {.at = {30, below(*ownRow, 30).y}, .anchor = anchor::left, .z = z::chrome});
    const Point listTop = below(*ownRow, 50);
    addLine(tab, listTop, z::content);

    // The view fills the space between the footer and the line, less 2.5. With the line at 600 and
    // a footer of 100 it is 497.5 high.
    friendScrollView = add(tab,
                           scrollView({screen.width, listTop.y - 2.5F - footerHeight},
                                      rowPitch * static_cast<float>(game.contectNum)),
                           {.at = {screenCenter().x, footerHeight}, .z = z::content});
    // Heights grow upwards, so the first row hangs from the top of the scrolled area and each next
    // one from the row above.
    Point top{screenCenter().x, friendScrollView->innerSize().height};
    for (int slot = 0; slot < game.contectNum; ++slot) {
        const int character = contactOrder[slot];
        const auto row =
            add(*friendScrollView,
                button(rowPicture, pressedRowPicture, [this, slot] { profileBtnCallback(slot + 1); }),
                {.at = top, .anchor = anchor::top, .z = z::content});
        // Icon, name and line go into the scroll view, so that they move with their row.
        fillRow(*friendScrollView, *row, pictures::profileIcon(character), friendNames[character], z::chrome);
        top = below(*row);
    }
}

void GameScene::addListPage(Node& tab) {
    // Only the height is stretched; the row picture keeps its own width.
    const auto page = sprite(rowPicture);
    add(tab, page,
        {.at = screenCenter(), .scale = Point{1, scaleToHeight(*page, screenSize().height)}, .z = z::page});
}

}  // namespace tessaroune
