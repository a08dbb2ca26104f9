/*
 * Builds the page of albums, one cover for each contact slot, and opens an album when its cover is
 * tapped. setupGiftNode draws a cover and a name for every slot, hands the arrived ones to
 * addAlbumMarks, then counts the unseen albums onto the tab bar's badge. That badge belongs to the
 * footer, which therefore has to exist first. A tap goes to presentBtnCallback, which marks the
 * album as seen and leaves for its scene.
 */
#include <algorithm>

#include "engine/scene/Director.h"
#include "scenes/Badges.h"
#include "scenes/GameScene.h"
#include "scenes/GiftScene.h"
#include "scenes/HomeLayout.h"
#include "shell/Pictures.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

constexpr float shortScreenScale = 0.8F;

bool hasUnseenAlbum(const messageManager& manager) {
    return !manager.stored().giftSee().load();
}

}  // namespace

void GameScene::setupGiftNode(bool rebuild) {
    Node& tab = newTabRoot(albumNode, Tab::presents, rebuild);
    addBackdrop(tab, z::content);
    const auto menu = add(tab, std::make_shared<engine::Menu>(), {.z = z::chrome});

    // Albums shrink on a short screen, but are spaced and marked by their full size.
    const bool tall = Game::isTallScreenSize();
    // The first contact's cover sets the grid for all slots, the locked ones included.
    const Size size = engine::Picture::load(pictures::albumCover(contactOrder[0]))->size();
    const Size steps = albumSteps(size, tall, CommonFunction::getInstance().isTablet());
    const Point topRow{screenCenter().x, belowHeader() - 15 - size.height / 2};

    for (int slot = 0; slot < contactCount; ++slot) {
        const int character = contactOrder[slot];
        const bool arrived = slot < game.contectNum;
        const Point at = topRow + albumOffset(slot, steps);

        const auto album = menu->addItem(arrived ? pictures::albumCover(character) : "present/album_lock.png",
                                         "", [this, slot](Node&) { presentBtnCallback(slot); });
        album->setPosition(at);
        album->setScale(tall ? 1 : shortScreenScale);
        // The name hangs 20 below the full-size cover: for one 200 high, 120 below its centre.
        add(tab, label(arrived ? contactNames[character] : "???", 20, black),
            {.at = at - Point{0, album->height() / 2 + 20}, .z = z::chrome});
        // `managers` has entries for arrived contacts only, so a locked slot must not index it.
        if (arrived) addAlbumMarks(*album, *managers[slot]);
    }

    const auto unseen =
        std::ranges::count_if(managers, [](const auto& manager) { return hasUnseenAlbum(*manager); });
    showOnBadge(*presentBadge, *presentBadgeCount, static_cast<int>(unseen));
}

// Both marks can show at once on the cover's right edge, 40 above and below its middle on a tall
// screen, else 20. They go into `albumNode`, which must be set by then.
void GameScene::addAlbumMarks(const Node& album, const messageManager& manager) {
    const Point edge = album.position() + Point{album.width() / 2, 0};
    const Point rise{0, Game::isTallScreenSize() ? 40.0F : 20.0F};
    if (hasUnseenAlbum(manager)) {
        add(*albumNode, sprite("present/new.png"), {.at = edge + rise, .z = z::overlay});
    }
    if (manager.hasEndedWell()) {
        add(*albumNode, sprite("present/complete.png"), {.at = edge - rise, .z = z::overlay});
    }
}

// Locked covers call this too, and stop at the first check.
void GameScene::presentBtnCallback(int slot) {
    if (slot >= game.contectNum) return;
    const messageManager& manager = *managers[slot];
    const int character = manager.characterIndex;

    // Saved before the scene changes, because the mark and the badge are read from this flag when
    // the page is next built.
    manager.stored().giftSee().save(true);
    engine::director().runScene(GiftScene::scene(character, talkNames[character], LocalizedString("GIFT_TAG"),
                                                 manager.hasEndedWell()),
                                GiftScene::entrance);
}

void GameScene::addBackdrop(Node& tab, int zOrder) {
    const Size screen = screenSize();
    // The screen's size serves directly as the scale, which suits a picture one unit wide and
    // high.
    add(tab, sprite("other/bg.jpg"),
        {.at = screenCenter(), .scale = Point{screen.width, screen.height}, .z = zOrder});
}

}  // namespace tessaroune
