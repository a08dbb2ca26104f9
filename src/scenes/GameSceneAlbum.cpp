#include "engine/scene/Director.h"
#include "scenes/GameScene.h"
#include "scenes/GiftScene.h"
#include "scenes/HomeLayout.h"
#include "shell/Pictures.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {

void GameScene::setupGiftNode(bool rebuild) {
    Node& tab = newTabRoot(albumNode, Tab::presents, rebuild);
    addBackdrop(tab, z::content);
    const auto menu = add(tab, std::make_shared<engine::Menu>(), {.z = z::chrome});

    // Albums shrink on a short screen, but are spaced and marked by their full size.
    const bool tall = Game::isTallScreenSize();
    const Size size = engine::Picture::load(pictures::albumCover(Game::contactOrder[0]))->size();
    const Size steps = albumSteps(size, tall, CommonFunction::getInstance().isTablet());
    const Point topRow{screenCenter().x, belowHeader() - 15 - size.height / 2};
    const float markRise = tall ? 40 : 20;

    int unseen = 0;
    for (int slot = 0; slot < contactCount; ++slot) {
        const int character = Game::contactOrder[slot];
        const bool arrived = slot < game.contectNum;
        const Point at = topRow + albumOffset(slot, steps);

        const auto album = menu->addItem(arrived ? pictures::albumCover(character) : "present/album_lock.png",
                                         "", [this, slot](Node&) { presentBtnCallback(slot); });
        album->setPosition(at);
        album->setScale(tall ? 1 : 0.8F);
        add(tab, label(arrived ? contactNames[character] : "???", 20, black),
            {.at = at - Point{0, album->height() / 2 + 20}, .z = z::chrome});
        if (!arrived) continue;

        const auto addMark = [&](const char* picture, float rise) {
            add(tab, sprite(picture), {.at = at + Point{album->width() / 2, rise}, .z = z::overlay});
        };
        if (!managers[slot]->stored().giftSee().load()) {
            addMark("present/new.png", markRise);
            ++unseen;
        }
        if (managers[slot]->hasEndedWell()) addMark("present/complete.png", -markRise);
    }
    presentBadge.show(unseen);
}

void GameScene::presentBtnCallback(int slot) {
    if (slot >= game.contectNum) return;
    const messageManager& manager = *managers[slot];
    const int character = manager.characterIndex;

    manager.stored().giftSee().save(true);
    engine::director().runScene(GiftScene::scene(character, talkNames[character], LocalizedString("GIFT_TAG"),
                                                 manager.hasEndedWell()),
                                {engine::Transition::Kind::slideInFromRight, 0.1F});
}

void GameScene::addBackdrop(Node& tab, int zOrder) {
    const Size screen = screenSize();
    add(tab, sprite("other/bg.jpg"),
        {.at = screenCenter(), .scale = Point{screen.width, screen.height}, .z = zOrder});
}

}  // namespace tessaroune
