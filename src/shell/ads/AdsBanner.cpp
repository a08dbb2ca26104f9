/*
 * Ties the banner slots to the banners of the Java side. Each network's class gives its pair of
 * bridge methods to the common base and then has the bridge create the banner under the slot's id.
 * From then on showing and hiding run through the base, which first updates what the game wants
 * and then calls the stored method.
 */
#include "shell/ads/AdsBanner.h"

#include "engine/core/Strings.h"

namespace tessaroune {

AdsNetworkBanner::AdsNetworkBanner(int slot, Operation show, Operation hide) : show_(show), hide_(hide) {
    setId(slot);
}

// With `remember` false this only restores: a slot that the game does not want stays hidden, and
// the Java side is not called.
void AdsNetworkBanner::show(bool remember) {
    AdsBanner::show(remember);
    if (isVisible()) (CommonFunction::getInstance().*show_)(getId());
}

// The Java side is told to hide in either case. With `remember` false the wish survives, so a
// later `show(false)` brings the banner back.
void AdsNetworkBanner::hide(bool remember) {
    AdsBanner::hide(remember);
    (CommonFunction::getInstance().*hide_)(getId());
}

AdsBannerAdGeneration::AdsBannerAdGeneration(int slot, const std::string& locationId,
                                             const AdGeometry& geometry, bool flag)
    : AdsNetworkBanner(slot, &CommonFunction::showAdGenerationBanner,
                       &CommonFunction::hideAdGenerationBanner) {
    CommonFunction::getInstance().createAdGenerationBanner(slot, locationId, geometry, flag);
}

AdsBannerAdmob::AdsBannerAdmob(int slot, const std::string& unit, const AdGeometry& geometry, bool flag)
    : AdsNetworkBanner(slot, &CommonFunction::showAdmobBanner, &CommonFunction::hideAdmobBanner) {
    CommonFunction::getInstance().createAdmobBanner(slot, unit, geometry, flag);
}

AdsBannerMintegral::AdsBannerMintegral(int slot, const std::string& unit, const AdGeometry& geometry)
    : AdsNetworkBanner(slot, &CommonFunction::showMintegralBanner, &CommonFunction::hideMintegralBanner) {
    CommonFunction::getInstance().createMintegralBanner(slot, unit, geometry);
}

AdsBannerUnion::AdsBannerUnion(int slot, const std::string& unit, const AdGeometry& geometry)
    : AdsNetworkBanner(slot, &CommonFunction::showUnionBanner, &CommonFunction::hideUnionBanner) {
    CommonFunction::getInstance().createUnionBanner(slot, unit, geometry);
}

int AdsNativeAdGeneration::stoi(const std::string& text) {
    return engine::leadingInt(text).value_or(-1);
}

}  // namespace tessaroune
