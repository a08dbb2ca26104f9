#include <algorithm>

#include "services/MakerServers.h"
#include "shell/Game.h"
#include "shell/ads/AdsBanner.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsNavigation.h"
#include "shell/ads/AdsPage.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

/// The China release has no banner slots; this one of its native ads lies where they would.
constexpr int chinaFootBanner = 3;

constexpr float moreAppsTopBand = 50;
constexpr float iconStripHeight = 100;

/// The inline panels lie over rows of the talk list.
constexpr float headerHeight = 85;
constexpr float footHeight = 185;
constexpr float rowHeight = 118;
constexpr float inlineHeight = 116;
constexpr float lowestRowY = 244;
constexpr engine::Size nativeSize{140, 140};
constexpr engine::Point nativeCenter{70, 70};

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

int AdsManager::routeBannerSlot() {
    return isJapaneseDevice() && Game::getInstance().route() == Route::M() ? 1 : 0;
}

void AdsManager::showRouteBanner() {
    showFootBanner(routeBannerSlot());
}

void AdsManager::showOpeningBanner() {
    showFootBanner(isJapaneseDevice() ? 1 : 0);
}

void AdsManager::showFootBanner(int slot) {
    auto& bridge = CommonFunction::getInstance();
    if (bridge.isChinaRelease()) {
        bridge.showMobvistaNativeBanner(chinaFootBanner);
    } else {
        showBanner(slot);
    }
}

// Panels

void AdsManager::createWebViewPanels() {
    auto& bridge = CommonFunction::getInstance();
    if (bridge.isChinaRelease()) return;
    const auto& servers = MakerServers::getInstance();

    if (isJapaneseDevice()) {
        const float listTop = Game::SCREEN_SIZE.height - headerHeight - bridge.getStatusBar();
        const int rows = static_cast<int>((listTop - footHeight) / rowHeight);
        const float secondRowY = listTop - 1.5F * rowHeight;
        const float sixthRowY = rows < 6 ? lowestRowY : listTop - 5.5F * rowHeight;
        const auto createInline = [&](int id, Route route, float height, float y) {
            createWebViewAds(id, servers.adPage(MakerServers::AdPage::inlineAd, route),
                             {Game::SCREEN_SIZE.width, height}, {Game::SCREEN_CENTER.x, y});
        };
        createInline(2, Route::F(), inlineHeight, secondRowY);
        createInline(5, Route::M(), rowHeight, secondRowY);
        createInline(3, Route::F(), inlineHeight, sixthRowY);
        createInline(6, Route::M(), inlineHeight, sixthRowY);
        createInline(4, Route::F(), inlineHeight, lowestRowY);
        createInline(7, Route::M(), inlineHeight, lowestRowY);
    }
    createWebViewAds(0, servers.adPage(MakerServers::AdPage::nativeAd, Route::F()), nativeSize, nativeCenter);
    createWebViewAds(1, servers.adPage(MakerServers::AdPage::nativeAd, Route::M()), nativeSize, nativeCenter);
}

void AdsManager::createWebViewAds(int id, Text url, engine::Size size, engine::Point position) {
    webViewAds.push_back(std::make_unique<AdsWebView>(id, url, size, position));
}

void AdsManager::showWebViewAds(engine::Node* node, int id) {
    if (auto* panel = firstWithId(webViewAds, id)) panel->show(node, true);
}

void AdsManager::hideWebViewAds(int id) {
    if (auto* panel = firstWithId(webViewAds, id)) panel->hide(true);
}

void AdsManager::showWebViewAds(engine::Node* node, bool remember) {
    for (const auto& panel : webViewAds) panel->show(node, remember);
}

void AdsManager::hideWebViewAds(bool remember) {
    for (const auto& panel : webViewAds) panel->hide(remember);
}

bool AdsManager::isWebViewAdsVisible(int id) const {
    const auto* panel = firstWithId(webViewAds, id);
    return panel && panel->isVisible();
}

void AdsManager::setWebviewPos(int id, float dy) {
    for (const auto& panel : webViewAds) {
        if (panel->getId() == id) panel->setPosition(dy);
    }
}

// The more-apps page and the icon strip

void AdsManager::createMoreApp(Text url) {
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
    iconShown = true;
    const bool atBottom = gravity == Gravity::bottom;
    iconView->setAnchor(atBottom ? engine::anchor::bottom : engine::anchor::top);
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
    if (clickAdReward) return;
    clickAdReward = true;
    if (auto* ad = firstWithId(clickAds, id); ad && !ad->isVisible()) ad->show(node, true);
    hideBanner(false);
    if (iconShown) iconView->setVisible(false);
    hideWebViewAds(false);
}

void AdsManager::hideClickAd() {
    for (const auto& ad : clickAds) {
        if (ad->isVisible()) ad->hide(true);
    }
    showBanner(false);
    if (iconShown) iconView->setVisible(true);
    showWebViewAds(nullptr, false);
}

}  // namespace tessaroune
