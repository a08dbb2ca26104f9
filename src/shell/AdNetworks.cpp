/*
 * Starts the ad networks for one of three audiences and creates their ad units with the ids from
 * the release configuration. The China release is tested first and leaves early; otherwise the
 * device's language chooses between the Japanese set and the general one, and both then get the
 * Adfurikun video. Positions are built from the screen measurements that `Game` takes in its
 * constructor, so `Game` must exist before this runs.
 */
#include "shell/AdNetworks.h"

#include "services/ReleaseConfig.h"
#include "shell/Game.h"
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

using Ids = ReleaseConfig::AdNetworks;

constexpr float nativeAdHeight = 58;

// Position and size are in design units while the frame is in pixels, so the screen's size in both
// units travels along to allow conversion.
AdGeometry centredAd(float y, engine::Size size) {
    return {.position = {Game::SCREEN_CENTER.x, y},
            .size = size,
            .screen = Game::SCREEN_SIZE,
            .frame = Game::SCREEN_GL_SIZE};
}

AdGeometry banner() {
    return centredAd(50, {320, 50});
}

void setUpForChina(AdsManager& ads, const Ids& ids) {
    // Three for rows of the talk list and one for the foot of the screen, measured from the top.
    const std::array<float, 4> nativeAdTops{0, 100, 200, Game::SCREEN_SIZE.height - nativeAdHeight + 10};
    // Taken from the array, so that the number of ads requested always matches the number of
    // positions set in the loop below. On a screen 960 high the last top is 960 - 58 + 10 = 912,
    // and that ad reaches 10 units past the foot.
    const int count = static_cast<int>(nativeAdTops.size());

    CommonFunction& platform = CommonFunction::getInstance();
    platform.initMobvista(ids.mobvistaAppKey, ids.mobvistaAppId, ids.mobvistaUnitId, count,
                          centredAd(0, {Game::SCREEN_SIZE.width, nativeAdHeight}));
    for (int index = 0; index < count; ++index) platform.changeNativePos(index, nativeAdTops.at(index));

    ads.initUnion(ids.unionAppId);
    ads.createInterstitialVideoUnion(ids.unionInterstitialSlot);
    ads.createVideoUnion(ids.unionVideoSlot);
}

void setUpForJapan(AdsManager& ads, const Ids& ids) {
    // Both banners share one place and differ by index and spot.
    ads.createBannerAdGeneration(0, ids.adGenerationSpots[0], banner(), false);
    ads.createBannerAdGeneration(1, ids.adGenerationSpots[1], banner(), false);
    ads.initImobile(ids.imobilePublisherId, ids.imobileMediaId);
    ads.createInterstitialImobile(ids.imobileSpotF, false);
    ads.createInterstitialImobile(ids.imobileSpotM, false);
    ads.initOtherAID(ids.aidAppId);
}

void setUpForElsewhere(AdsManager& ads, const Ids& ids) {
    ads.initAdmob(ids.admobAppId);
    ads.createBannerAdmob(0, ids.admobBannerUnit, banner(), false);
    ads.createInterstitialAdmob(ids.admobInterstitialUnit, false);
}

}  // namespace

void setUpAdNetworks() {
    const Ids& ids = ReleaseConfig::getInstance().ads;
    AdsManager& ads = AdsManager::getInstance();
    ads.initAdGeneration();
    // Leaves before the language test, so a China release gets no Adfurikun video, whatever the
    // device's language.
    if (CommonFunction::getInstance().isChinaRelease()) return setUpForChina(ads, ids);

    if (engine::device().language == engine::DeviceLanguage::japanese) {
        setUpForJapan(ads, ids);
    } else {
        setUpForElsewhere(ads, ids);
    }
    ads.initAdfurikun();
    ads.createVideoAdfurikun(ids.adfurikunAppId);
}

}  // namespace tessaroune
