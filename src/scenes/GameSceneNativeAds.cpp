#include "scenes/GameScene.h"
#include "scenes/HomeLayout.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsPlaces.h"
#include "shell/bridge/CommonFunction.h"

// On a Japanese device the ads are web panels at fixed places. In the China release they are the platform's
// banners, which follow the rows. A call for an ad that the release does not have does nothing.

namespace tessaroune {
namespace {

constexpr int adCount = adRows.size();

}  // namespace

void GameScene::showNativeAds() {
    const std::array<int, adCount> contactsNeeded{1, 4, game.route() == Route::F() ? 7 : 8};
    for (int index = 0; index < adCount && game.contectNum >= contactsNeeded[index]; ++index) {
        adsManager.showWebViewAds(this, rowPanelOf(game.route(), index));
    }
}

void GameScene::hideNativeAds() {
    auto& platform = CommonFunction::getInstance();
    const bool panels = adMarket() == AdMarket::japan;
    for (int index = 0; index < adCount; ++index) {
        if (panels) {
            adsManager.hideWebViewAds(rowPanelOf(game.route(), index));
        } else {
            platform.hideMobvistaNativeBanner(index);
        }
    }
}

void GameScene::updateNativeAds() {
    if (currentTab != Tab::talk || chatOpen()) return;
    if (videoDialogShown) {
        hideNativeAds();
    } else {
        moveNativeAds();
    }
}

void GameScene::moveNativeAds() {
    if (adsManager.isCrossPromotionAdShowing()) {
        hideNativeAds();
        return;
    }
    auto& platform = CommonFunction::getInstance();
    const float screenHeight = screenSize().height;
    for (int index = 0; const auto& row : adCoverButtons) {
        if (isAdRowInSight(index, talkScrollView->distanceFromTop(), talkScrollView->height(),
                           screenHeight)) {
            platform.showMobvistaNativeBanner(index);
            platform.changeNativePos(index, screenHeight - row->worldBounds().center().y);
        } else {
            platform.hideMobvistaNativeBanner(index);
        }
        ++index;
    }
}

}  // namespace tessaroune
