#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class PageLoad;
class PageNode;
class ScrollView;

/// A web page in the scene, anchored at its centre: HTML, CSS and pictures over http and https, two design
/// units to a CSS pixel. It scrolls and follows links, but runs no scripts. Until a page has loaded it
/// draws nothing and takes no touches.
class WebView : public Node {
public:
    using ShouldStart = std::function<bool(WebView& view, const std::string& url)>;
    using Notice = std::function<void(WebView& view, const std::string& url)>;

    WebView();
    ~WebView() override;

    /// Abandons any load under way. The page stays until the new one has arrived. The empty address does
    /// nothing at all.
    void loadUrl(const std::string& url);

    /// Loads `url()` again.
    void reload();

    /// The address of the page, or the one that `loadUrl` has been given since.
    const std::string& url() const { return url_; }

    /// Asked before a link or a redirect of the page is followed; false refuses it. Without one, every link
    /// is followed, and a redirect to another server only after the player's tap.
    void setShouldStartCallback(ShouldStart callback) { shouldStart_ = std::move(callback); }
    void setDidFinishCallback(Notice callback) { didFinish_ = std::move(callback); }
    void setDidFailCallback(Notice callback) { didFail_ = std::move(callback); }

    /// The latest navigation began with the player's tap, not with `loadUrl` or `reload`.
    bool isFollowingTap() const { return followingTap_; }

    /// Accepts a script for the current page, and runs nothing of it.
    void evaluateScript(const std::string& script) { scripts_.push_back(script); }
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

    /// Pages have no fields to type in, so the view never takes the focus either way.
    void setFocusEnabled(bool /*enabled*/) {}

    void setScrollEnabled(bool enabled);

    /// Shows a white sheet, which takes touches, while there is no page.
    void setBlankUntilLoaded(bool blank);

    void setContentSize(Size size) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    void tap(Point world);
    void navigate(const std::string& url, bool byTap);
    void onLoaded(const std::string& url, std::shared_ptr<PageNode> page);
    void placePage();
    bool mayStart(const std::string& url);
    bool isOpaque() const { return blankUntilLoaded_ || page_ != nullptr; }

    std::string url_;
    std::vector<std::string> scripts_;
    bool followingTap_ = false;
    bool blankUntilLoaded_ = false;
    std::optional<Touch> tapStart_;
    ShouldStart shouldStart_;
    Notice didFinish_;
    Notice didFail_;
    std::shared_ptr<PageLoad> load_;
    std::shared_ptr<ScrollView> scroller_;
    std::shared_ptr<PageNode> page_;
};

}  // namespace engine
