#pragma once

#include <memory>
#include <string>

#include "engine/ui/WebView.h"

namespace tessaroune {

/// Above every screen.
inline constexpr int adsZOrder = 10000;

/// An ad that is a web view, hidden and in no scene until it is shown.
class AdsPage {
public:
    /// With `remember` the ad is marked as wanted and moved into `node`, or out of the scene when that is
    /// null. Without, it only reappears where it is.
    void show(engine::Node* node, bool remember);

    bool isVisible() const { return visible; }
    int getId() const { return id; }

protected:
    /// `position` is the view's centre. The id is also the view's tag.
    AdsPage(int adId, engine::Size size, engine::Point position);
    ~AdsPage() = default;

    /// With `remember` the ad is marked as unwanted and leaves the scene.
    void hide(bool remember);

    const std::shared_ptr<engine::WebView> webView;

private:
    bool visible = false;
    int id;
};

/// A panel that shows an ad page of the maker's.
class AdsWebView : public AdsPage {
public:
    AdsWebView(int adId, const std::string& url, engine::Size size, engine::Point position);

    using AdsPage::hide;

    /// Places the panel `dy` above where it was created.
    void setPosition(float dy);

private:
    float baseY;
};

/// A reward page, which tells its outcome by leading to an address that contains "_OK" or "_NG".
class AdsClick : public AdsPage {
public:
    AdsClick(int adId, std::string address, engine::Size size, engine::Point position);

    /// Also goes back to the first page, for the next showing.
    void hide(bool remember);

private:
    std::string url;
};

/// A web view that is hidden and in no scene.
std::shared_ptr<engine::WebView> hiddenWebView(engine::Size size);
void attachWebView(const std::shared_ptr<engine::WebView>& view, engine::Node& node);
void detachWebView(engine::WebView& view);

}  // namespace tessaroune
