#include "shell/ads/AdsNavigation.h"

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/scene/Director.h"
#include "services/MakerServers.h"
#include "shell/ads/AdsManager.h"

namespace tessaroune {
namespace {

using engine::WebView;

constexpr float retrySeconds = 30;

constexpr const char* zoomScript =
    "javascript:(function() { document.body.style.zoom = (%f / (%f * (window.devicePixelRatio / 2))); })()";
constexpr const char* touchMoveBlocker =
    "javascript:(function() { $('body').bind('touchmove', function(e) { e.preventDefault() }) })()";

/// The wait is an action of the view, so it passes only while the view is in the running scene.
void reloadLater(WebView& view) {
    view.stopAllActions();
    view.runAction(engine::act::sequence(
        {engine::act::delay(retrySeconds), engine::act::call([&view] { view.reload(); })}));
}

/// Answers false: the view stays on its page. Only a tap opens anything, or a server could start the
/// player's browser by redirecting a page that loads unseen.
bool leaveTheApp(const WebView& view, const std::string& url) {
    if (view.isFollowingTap()) engine::openUrl(url);
    return false;
}

}  // namespace

bool webViewAdsShouldStartLoadWithRequest(WebView& view, const std::string& url) {
    if (AdsManager::getInstance().isPaused()) {
        reloadLater(view);
        return false;
    }
    const auto& servers = MakerServers::getInstance();
    return servers.isMakerPage(url) || servers.isAdNetworkPage(url) || leaveTheApp(view, url);
}

void webViewAdsDidFinishLoad(WebView& view, const std::string& /*url*/) {
    const auto& director = engine::director();
    const float pixels = view.width() / director.visibleSize().width * director.frameSize().width;
    view.evaluateScript(engine::format(zoomScript, pixels, view.width()));
    view.evaluateScript(touchMoveBlocker);
    // What the blocker is for; the engine's view runs no scripts.
    view.setScrollEnabled(false);
    if (AdsManager::getInstance().isWebViewAdsVisible(view.tag())) view.setVisible(true);
}

void webViewAdsDidFailLoad(WebView& view, const std::string& url) {
    if (!MakerServers::getInstance().isMakerPage(url)) return;
    view.setVisible(false);
    reloadLater(view);
}

bool webViewIconShouldStartLoadWithRequest(WebView& view, const std::string& url) {
    if (AdsManager::getInstance().isPaused()) return false;
    return MakerServers::getInstance().isMakerPage(url) || leaveTheApp(view, url);
}

bool clickAdsShouldStartLoadWithRequest(WebView& view, const std::string& url) {
    if (engine::contains(url, "_OK")) {
        if (AdsManager::getInstance().getClickAdReward()) AdsManager::onAdsClickOK();
        return false;
    }
    if (engine::contains(url, "_NG")) {
        AdsManager::onAdsClickNG();
        return false;
    }
    return engine::contains(url, "click-reward") || leaveTheApp(view, url);
}

void clickAdsDidFailLoad(WebView& view, const std::string& /*url*/) {
    view.setVisible(false);
    reloadLater(view);
}

}  // namespace tessaroune
