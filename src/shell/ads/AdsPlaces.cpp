/*
 * Chooses the ad market and the banner slot; a China release takes precedence over the device
 * language.
 */
#include "shell/ads/AdsPlaces.h"

#include "engine/core/Runtime.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {

AdMarket adMarket() {
    if (CommonFunction::getInstance().isChinaRelease()) return AdMarket::china;
    return engine::device().language == engine::DeviceLanguage::japanese ? AdMarket::japan
                                                                         : AdMarket::elsewhere;
}

int servingBannerSlot(Route route) {
    // Only Japan has a banner per route; the other markets share the slot of one fixed route.
    return bannerSlotOf(adMarket() == AdMarket::japan ? route : Route::F());
}

}  // namespace tessaroune
