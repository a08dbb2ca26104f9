/*
 * Holds the web-view ads' shared behaviour: building a hidden view, moving it in and out of a
 * scene, and tracking whether the ad is wanted. The wish (visible) and the view's own visibility
 * are separate, so an ad can be hidden briefly without losing its place.
 */
#include "shell/ads/AdsPage.h"

#include "shell/ads/AdsNavigation.h"

namespace tessaroune {

std::shared_ptr<engine::WebView> hiddenWebView(engine::Size size) {
    auto view = std::make_shared<engine::WebView>();
    view->setVisible(false);
    view->setContentSize(size);
    return view;
}

void attachWebView(const std::shared_ptr<engine::WebView>& view, engine::Node& node) {
    // Lets an already placed view move to another node. The caller's shared_ptr keeps it alive in
    // between.
    view->removeFromParent();
    view->setVisible(true);
    node.addChild(view, adsZOrder);
}

void detachWebView(engine::WebView& view) {
    view.setVisible(false);
    view.removeFromParent();
}

AdsPage::AdsPage(int adId, engine::Size size, engine::Point position)
    : webView(hiddenWebView(size)), id(adId) {
    // webViewAdsDidFinishLoad receives only the view and finds the panel's id through this tag.
    webView->setTag(id);
    webView->setAnchor(engine::anchor::center);
    webView->setPosition(position);
}

void AdsPage::show(engine::Node* node, bool remember) {
    if (!remember) {
        webView->setVisible(true);
        return;
    }
    visible = true;
    if (node) {
        attachWebView(webView, *node);
    } else {
        // The ad stays marked as wanted although it is in no scene.
        webView->removeFromParent();
    }
}

void AdsPage::hide(bool remember) {
    webView->setVisible(false);
    if (!remember) return;
    visible = false;
    webView->removeFromParent();
}

AdsWebView::AdsWebView(int adId, const std::string& url, engine::Size size, engine::Point position)
    : AdsPage(adId, size, position), baseY(position.y) {
    // The callbacks are set before loadUrl, so they are in place for the first load.
    webView->setShouldStartCallback(webViewAdsShouldStartLoadWithRequest);
    webView->setDidFinishCallback(webViewAdsDidFinishLoad);
    webView->setDidFailCallback(webViewAdsDidFailLoad);
    webView->loadUrl(url);
}

void AdsWebView::setPosition(float dy) {
    // With baseY 200, offsets 30 and then 10 end at 210, not 240.
    webView->setPosition({webView->x(), baseY + dy});
}

AdsClick::AdsClick(int adId, std::string address, engine::Size size, engine::Point position)
    : AdsPage(adId, size, position), url(std::move(address)) {
    webView->setShouldStartCallback(clickAdsShouldStartLoadWithRequest);
    webView->setDidFailCallback(clickAdsDidFailLoad);
    // Uses the member, since address has been moved from.
    webView->loadUrl(url);
}

void AdsClick::hide(bool remember) {
    AdsPage::hide(remember);
    // Reloads after every hide, even a brief one.
    webView->loadUrl(url);
}

}  // namespace tessaroune
