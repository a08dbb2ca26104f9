/*
 * Creates the launch's ads in two separate steps: network ads through setUpAdNetworks() and web
 * view panels through setUpAdPanels(). Each step asks adMarket() for itself and branches on the
 * answer, taking ids from ReleaseConfig and panel pages from MakerServers. Slots and panel numbers
 * come from AdsPlaces.h, so what is created here has to agree with the numbers by which the
 * screens ask. Lengths are in design units, except the pixel frame that centredAd() adds.
 */
#include "shell/ads/AdsSetUp.h"

#include <algorithm>
#include <array>

#include "services/MakerServers.h"
#include "services/ReleaseConfig.h"
#include "shell/Game.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsPlaces.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

using Ids = ReleaseConfig::AdNetworks;
using AdPage = MakerServers::AdPage;

constexpr float bannerY = 50;
constexpr engine::Size bannerSize{320, 50};
constexpr float nativeAdHeight = 58;
// How far the foot ad reaches past the bottom edge: its top lies at height - 58 + 10, so 48 of its
// 58 units stay on the screen.
constexpr float footAdOverhang = 10;

// The talk list, over whose rows the panels lie.
constexpr float listTopInset = 85;
constexpr float listBottom = 185;
constexpr float rowHeight = 118;

constexpr float rowPanelHeight = 116;
// 185 + 118 / 2 = 244, the middle of a row that rests on listBottom.
constexpr float lowestRowY = listBottom + rowHeight / 2;
constexpr engine::Size squareSize{140, 140};

AdGeometry centredAd(float y, engine::Size size) {
    return {.position = {Game::SCREEN_CENTER.x, y},
            .size = size,
            .screen = Game::SCREEN_SIZE,
            .frame = Game::SCREEN_GL_SIZE};
}

void setUpForChina(AdsManager& ads, const Ids& ids) {
    // Measured from the top. The talk list moves the first three onto its rows.
    const std::array<float, chinaFootAd + 1> nativeAdTops{
        0, 100, 200, Game::SCREEN_SIZE.height - nativeAdHeight + footAdOverhang};
    const int count = static_cast<int>(nativeAdTops.size());

    CommonFunction& platform = CommonFunction::getInstance();
    platform.initMobvista(ids.mobvistaAppKey, ids.mobvistaAppId, ids.mobvistaUnitId, count,
                          centredAd(0, {Game::SCREEN_SIZE.width, nativeAdHeight}));
    // The ads share one geometry with y 0, so each is given its own top here, for indices 0 to 3.
    for (int index = 0; index < count; ++index) platform.changeNativePos(index, nativeAdTops.at(index));

    ads.initUnion(ids.unionAppId);
    ads.createInterstitialVideoUnion(ids.unionInterstitialSlot);
    ads.createVideoUnion(ids.unionVideoSlot);
}

void setUpForJapan(AdsManager& ads, const Ids& ids) {
    // The slot also picks the spot id, so adGenerationSpots must hold route F's at 0 and M's at 1.
    for (const int slot : {bannerSlotOf(Route::F()), bannerSlotOf(Route::M())}) {
        ads.createBannerAdGeneration(slot, ids.adGenerationSpots.at(slot), centredAd(bannerY, bannerSize),
                                     false);
    }
    ads.initImobile(ids.imobilePublisherId, ids.imobileMediaId);
    ads.createInterstitialImobile(ids.imobileSpotF, false);
    ads.createInterstitialImobile(ids.imobileSpotM, false);
    ads.initOtherAID(ids.aidAppId);
    ads.initVideoAdfurikun(ids.adfurikunAppId);
}

void setUpForElsewhere(AdsManager& ads, const Ids& ids) {
    ads.initAdmob(ids.admobAppId);
    ads.createBannerAdmob(bannerSlotOf(Route::F()), ids.admobBannerUnit, centredAd(bannerY, bannerSize),
                          false);
    ads.createInterstitialAdmob(ids.admobInterstitialUnit, false);
    ads.initVideoAdfurikun(ids.adfurikunAppId);
}

/// The middle of a row of the talk list, counted from 0.
float rowY(int row) {
    const float listTop =
        Game::SCREEN_SIZE.height - listTopInset - CommonFunction::getInstance().getStatusBar();
    // Rows count downwards while y grows upwards, hence the subtraction. On a screen 1136 high,
    // row 1 lies at 1136 - 85 - 1.5 * 118 = 874.
    return listTop - (static_cast<float>(row) + 0.5F) * rowHeight;
}

void createRowPanel(Route route, int index, float y, float height = rowPanelHeight) {
    AdsManager::getInstance().createWebViewAds(rowPanelOf(route, index),
                                               MakerServers::getInstance().adPage(AdPage::inlineAd, route),
                                               {Game::SCREEN_SIZE.width, height}, {Game::SCREEN_CENTER.x, y});
}

void createRowPanels() {
    const float second = rowY(1);
    // Keeps the panel from sinking below the lowest place on short screens. At a height of 1136
    // the sixth row is at 402; at 960 it would be at 226, so 244 is used and panels 1 and 2 of a
    // route share one place.
    const float sixth = std::max(rowY(5), lowestRowY);
    createRowPanel(Route::F(), 0, second);
    createRowPanel(Route::M(), 0, second, rowHeight);
    createRowPanel(Route::F(), 1, sixth);
    createRowPanel(Route::M(), 1, sixth);
    createRowPanel(Route::F(), 2, lowestRowY);
    createRowPanel(Route::M(), 2, lowestRowY);
}

void createSquarePanel(Route route) {
    AdsManager::getInstance().createWebViewAds(squarePanelOf(route),
                                               MakerServers::getInstance().adPage(AdPage::nativeAd, route),
                                               squareSize, {squareSize.width / 2, squareSize.height / 2});
}

}  // namespace

void setUpAdNetworks() {
    const Ids& ids = ReleaseConfig::getInstance().ads;
    AdsManager& ads = AdsManager::getInstance();
    ads.initAdGeneration();
    switch (adMarket()) {
        case AdMarket::china:
            return setUpForChina(ads, ids);
        case AdMarket::japan:
            return setUpForJapan(ads, ids);
        case AdMarket::elsewhere:
            return setUpForElsewhere(ads, ids);
    }
}

// Japan gets eight panels, the squares 0 and 1 and the row panels 2 to 7. Elsewhere only the two
// squares are created.
void setUpAdPanels() {
    const AdMarket market = adMarket();
    if (market == AdMarket::china) return;
    if (market == AdMarket::japan) createRowPanels();
    createSquarePanel(Route::F());
    createSquarePanel(Route::M());
}

}  // namespace tessaroune
