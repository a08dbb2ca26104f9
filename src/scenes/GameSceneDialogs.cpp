#include <utility>

#include "chat/TalkLayer.h"
#include "engine/core/Log.h"
#include "scenes/GameScene.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsPlaces.h"

namespace tessaroune {
namespace {

namespace act = engine::act;

/// Counted from the last video, or else from the first play.
constexpr int secondsOfDoubleSpeed = 300;
constexpr int secondsUntilOffer = 420;

/// The time that the video's screen needs to go.
constexpr float secondsAfterVideo = 0.5F;

engine::Action afterVideo(std::function<void()> step) {
    return act::sequence({act::delay(secondsAfterVideo), act::call(std::move(step))});
}

/// A chat that has been closed, or is closed before the event reaches it, hears nothing.
void tell(const std::weak_ptr<TalkLayer>& asker, void (TalkLayer::*event)()) {
    if (const auto chat = asker.lock())
        chat->runAction(afterVideo([layer = chat.get(), event] { (layer->*event)(); }));
}

}  // namespace

void GameScene::setupDialog(const DialogTexts& texts) {
    // The notice comes unasked, perhaps while a finger rests on a button that it covers.
    engine::Widget::cancelPress();
    dismiss(dialogRoot);
    dialogRoot = addYesNoDialog(
        *footerNode, texts, [this](DialogButton pressed) { ynBtnCallback(pressed); }, coverBtnCallback);
    videoDialogShown = true;
}

void GameScene::ynBtnCallback(DialogButton button) {
    if (button == DialogButton::yes) onYes();
    videoDialogShown = false;
    dismiss(dialogRoot);
    if (currentTab == Tab::talk) showNativeAds();
}

void GameScene::onClickNo() {
    videoDialogShown = false;
    if (chatOpen()) talkLayer->videoDialogOpen = false;
}

/// The yes is that of whatever lies on top: the chat, a card, or the scene's own dialog.
void GameScene::onYes() {
    if (chatOpen()) {
        if (talkLayer->offersVideo()) {
            askingChat_ = talkLayer;
            videoReports_ = {};
        }
        talkLayer->onClickYes();
    } else if (cardOwner().profileShown) {
        if (cardOwner().pendingDialogAction == messageManager::switchRoute) {
            switchRoute();
        } else {
            restartContacts();
        }
    } else if (videoDialogShown) {
        askingChat_.reset();
        videoReports_ = {};
        adsManager.showVideo();
        videoDialogShown = false;
    }
}

void GameScene::switchRoute() {
    cardOwner().closeProfile();
    game.gender = game.route().other().gender();
    saved::gender().save(game.gender);
    setText(game.gender);

    managers.clear();
    for (int slot = 0; slot < game.contectNum; ++slot) {
        addConversation(slot);
        if (doubleSpeedOn) managers.back()->doubleTime(true);
    }
    rebuildLists();

    // A Japanese device now gets the second banner on either route.
    if (adMarket() == AdMarket::japan) {
        adsManager.showBanner(bannerSlotOf(Route::M()));
        adsManager.hideBanner(bannerSlotOf(Route::F()));
    } else {
        adsManager.showRouteBanner();
    }
}

/// Restarts the contact of the open card, or everyone from the player's. The card stays open.
void GameScene::restartContacts() {
    if (selectedCard == playersCard) {
        for (const auto& manager : managers) manager->retry();
    } else {
        cardOwner().retry();
    }
    setupTalkSelectNode(true);
    setupGiftNode(true);
    talkListDirty = true;
}

void GameScene::videoBtnCallback() {
    setupDialog({.message = LocalizedString("2XSPEED_TAG"),
                 .yes = LocalizedString("PLAY_TAG"),
                 .no = LocalizedString("NOPLAY_TAG")});
}

void GameScene::onAdsVideoReady() {
    engine::log("AdsYomob video is ready");
}

void GameScene::onAdsVideoReward() {
    if (std::exchange(videoReports_.reward, true)) return;
    if (askingChat_) {
        tell(*askingChat_, &TalkLayer::rewardCallback);
        return;
    }
    saved::lastVideoTime().save(engine::now());
    speedOfferShown = false;
    videoDialogShown = false;
    doubleSpeedOn = true;
}

/// A video closed before its reward has started nothing; the reward then only marks double speed on.
void GameScene::onAdsVideoClosed() {
    if (std::exchange(videoReports_.closed, true)) return;
    if (askingChat_) {
        tell(*askingChat_, &TalkLayer::closeCallback);
    } else if (doubleSpeedOn) {
        videoEnd();
        engine::log("AdsYomob Video End");
    }
}

void GameScene::onAdsVideoFailed() {
    engine::showMessage(LocalizedString("TEXT_NOTICE"), LocalizedString("TEXT_VIDEO_PLAYBACK_FAILED"));
}

void GameScene::videoEnd() {
    for (const auto& manager : managers) manager->doubleTime(true);
    if (currentTab == Tab::talk) showTitleOf(Tab::talk);
    runAction(afterVideo([this] { setupTalkSelectNode(true); }));
    setupDialog({.message = LocalizedString("2XSPEED_SUCCESS_TAG"), .no = "OK"});
}

void GameScene::followDoubleSpeed(std::int64_t firstPlay) {
    if (speedOfferShown) return;
    const std::int64_t lastVideo = saved::lastVideoTime().load();
    const std::int64_t elapsed = engine::now() - (lastVideo != 0 ? lastVideo : firstPlay);

    if (doubleSpeedOn && elapsed >= secondsOfDoubleSpeed) {
        doubleSpeedOn = false;
        for (const auto& manager : managers) manager->doubleTime(false);
        if (currentTab == Tab::talk) showTitleOf(Tab::talk);
    }
    if (elapsed >= secondsUntilOffer && adsManager.isVideoReady()) {
        speedOfferShown = true;
        setupTalkSelectNode(true);
    }
}

}  // namespace tessaroune
