/*
 * Creates, shows and hides the ads that have a place on the screen: banners, web panels, the
 * more-apps page, the icon strip and click-reward pages. Banners, panels and click pages sit in
 * lists and are found by id, while the page and the strip are single views. The remember argument
 * separates a lasting choice from a brief one: a click-reward page uses the brief form to clear
 * the other ads away, and hideClickAd brings them back.
 */
#include <algorithm>

#include "shell/Game.h"
#include "shell/ads/AdsBanner.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsNavigation.h"
#include "shell/ads/AdsPage.h"
#include "shell/ads/AdsPlaces.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

// Height left free above the more-apps page.
constexpr float moreAppsTopBand = 50;
constexpr float iconStripHeight = 100;

/// Null when no ad has the id.
template <class Ad>
Ad* firstWithId(const std::vector<std::unique_ptr<Ad>>& ads, int id) {
    const auto found = std::ranges::find(ads, id, [](const auto& ad) { return ad->getId(); });
    return found == ads.end() ? nullptr : found->get();
}

}  // namespace

// Banners

void AdsManager::createBannerAdGeneration(int id, Text locationId, const AdGeometry& geometry, bool flag) {
    banners.push_back(std::make_unique<AdsBannerAdGeneration>(id, locationId, geometry, flag));
}

void AdsManager::createBannerAdmob(int id, Text unit, const AdGeometry& geometry, bool flag) {
    banners.push_back(std::make_unique<AdsBannerAdmob>(id, unit, geometry, flag));
}

void AdsManager::createBannerMintegral(int id, Text unit, const AdGeometry& geometry) {
    banners.push_back(std::make_unique<AdsBannerMintegral>(id, unit, geometry));
}

void AdsManager::createBannerUnion(int id, Text unit, const AdGeometry& geometry) {
    banners.push_back(std::make_unique<AdsBannerUnion>(id, unit, geometry));
}

// An int argument selects one banner and a bool selects them all, so showBanner(1) and
// showBanner(true) are different calls. An unknown id does nothing.
void AdsManager::showBanner(int id) {
    if (auto* banner = firstWithId(banners, id)) banner->show(true);
}

void AdsManager::hideBanner(int id) {
    if (auto* banner = firstWithId(banners, id)) banner->hide(true);
}

void AdsManager::showBanner(bool remember) {
    for (const auto& banner : banners) banner->show(remember);
}

void AdsManager::hideBanner(bool remember) {
    for (const auto& banner : banners) banner->hide(remember);
}

void AdsManager::showRouteBanner() {
    showFootBanner(Game::getInstance().route());
}

void AdsManager::showOpeningBanner() {
    // Outside Japan servingBannerSlot ignores the route, so there this shows the same banner as
    // showRouteBanner.
    showFootBanner(Route::M());
}

void AdsManager::showFootBanner(Route route) {
    if (adMarket() == AdMarket::china) {
        // In this market the banner comes straight from the bridge, and the banners list is not
        // used.
        CommonFunction::getInstance().showMobvistaNativeBanner(chinaFootAd);
    } else {
        showBanner(servingBannerSlot(route));
    }
}

// Panels

void AdsManager::createWebViewAds(int id, Text url, engine::Size size, engine::Point position) {
    webViewAds.push_back(std::make_unique<AdsWebView>(id, url, size, position));
}

void AdsManager::showWebViewAds(engine::Node* node, int id) {
    if (auto* panel = firstWithId(webViewAds, id)) panel->show(node, true);
}

void AdsManager::hideWebViewAds(int id) {
    if (auto* panel = firstWithId(webViewAds, id)) panel->hide(true);
}

// Without remember the node is ignored and each panel reappears where it is. A panel that was
// never placed is in no scene, so it still does not show.
void AdsManager::showWebViewAds(engine::Node* node, bool remember) {
    for (const auto& panel : webViewAds) panel->show(node, remember);
}

void AdsManager::hideWebViewAds(bool remember) {
    for (const auto& panel : webViewAds) panel->hide(remember);
}

// Reports whether the panel is wanted, not whether it is drawn: after hideWebViewAds(false) the
// answer is unchanged. An unknown id gives false.
bool AdsManager::isWebViewAdsVisible(int id) const {
    const auto* panel = firstWithId(webViewAds, id);
    return panel && panel->isVisible();
}

void AdsManager::setWebviewPos(int id, float dy) {
    // Moves every panel with this id, not just the first. The offset counts from the original
    // place, so repeated calls do not add up.
    for (const auto& panel : webViewAds) {
        if (panel->getId() == id) panel->setPosition(dy);
    }
}

// The more-apps page and the icon strip

void AdsManager::createMoreApp(Text url) {
    // Anchored at the bottom edge and 50 shorter than the screen: on a screen 960 high the page
    // covers 0 to 910.
    moreAppView = hiddenWebView({Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height - moreAppsTopBand});
    moreAppView->setAnchor(engine::anchor::bottom);
    moreAppView->setPosition({Game::SCREEN_CENTER.x, 0});
    moreAppView->setBlankUntilLoaded(true);
    moreAppView->loadUrl(url);
}

void AdsManager::showMoreApp(engine::Node& node) {
    if (moreAppView) attachWebView(moreAppView, node);
}

void AdsManager::hideMoreApp() {
    if (moreAppView && moreAppView->isVisible()) detachWebView(*moreAppView);
}

void AdsManager::createWebViewIcon(Text url) {
    // The new view starts hidden and in no scene, so the flag must not carry over from an earlier
    // strip.
    iconShown = false;
    iconView = hiddenWebView({Game::SCREEN_SIZE.width, iconStripHeight});
    iconView->setFocusEnabled(false);
    iconView->setShouldStartCallback(webViewIconShouldStartLoadWithRequest);
    iconView->setDidFinishCallback(webViewIconDidFinishLoad);
    iconView->setDidFailCallback(webViewIconDidFailLoad);
    iconView->loadUrl(url);
}

void AdsManager::showWebViewIcon(engine::Node& node, Gravity gravity) {
    if (!iconView) return;
    // Set only once a view is known to exist; the click-ad methods rely on this when they use
    // iconView without a null check.
    iconShown = true;
    const bool atBottom = gravity == Gravity::bottom;
    iconView->setAnchor(atBottom ? engine::anchor::bottom : engine::anchor::top);
    // The strip is 100 high, so it covers 0 to 100 at the bottom. Any other gravity puts its top
    // edge at the top of the screen.
    iconView->setPosition({Game::SCREEN_CENTER.x, atBottom ? 0 : Game::SCREEN_SIZE.height});
    attachWebView(iconView, node);
}

void AdsManager::hideWebViewIcon() {
    iconShown = false;
    if (iconView) detachWebView(*iconView);
}

// Click-reward ads

void AdsManager::createClickAd(int id, Text url, engine::Size size, engine::Point position) {
    clickAds.push_back(std::make_unique<AdsClick>(id, url, size, position));
}

void AdsManager::showClickAd(engine::Node* node, int id) {
    // One reward at a time: the flag is set here and cleared by onAdsClickOK or onAdsClickNG.
    if (clickAdReward) return;
    clickAdReward = true;
    if (auto* ad = firstWithId(clickAds, id); ad && !ad->isVisible()) ad->show(node, true);
    hideBanner(false);
    // Hides the view but leaves iconShown true, which is how hideClickAd knows to bring the strip
    // back.
    if (iconShown) iconView->setVisible(false);
    hideWebViewAds(false);
}

void AdsManager::hideClickAd() {
    for (const auto& ad : clickAds) {
        if (ad->isVisible()) ad->hide(true);
    }
    showBanner(false);
    if (iconShown) iconView->setVisible(true);
    // The null node is harmless here because it is read only when remember is true.
    showWebViewAds(nullptr, false);
}

}  // namespace tessaroune
