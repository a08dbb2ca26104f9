/*
 * Shows one page inside a scroller and turns taps on its links into navigations. Each navigation
 * replaces `load_` with a new `PageLoad`, which asks before redirects and reports its end; the old
 * page stays in the scroller until a new one arrives. Links and redirects alike are put to the
 * owner's call-back, which may start another load itself, so results are checked against `load_`
 * and the call-backs are copied before they run.
 */
#include "engine/ui/WebView.h"

#include <utility>

#include "engine/net/Url.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/web/PageLoad.h"

namespace engine {
namespace {

// Without a '#', `find` gives npos and `substr` returns the whole address.
std::string withoutFragment(const std::string& url) {
    return url.substr(0, url.find('#'));
}

// An address that does not parse matches no server, not even its own.
bool isSameServer(const std::string& from, const std::string& to) {
    const auto source = Url::parse(from);
    const auto target = Url::parse(to);
    return source && target && source->isSameServer(*target);
}

}  // namespace

WebView::WebView() : scroller_(std::make_shared<ScrollView>()) {
    setAnchor(anchor::center);
    scroller_->setVisible(false);
    addPart(scroller_);

    const auto isTapping = [this](const Touch& touch) { return tapStart_ && tapStart_->id == touch.id; };
    addTouchListener({
        .began =
            [this](const Touch& touch) {
                if (!isOpaque() || !containsPoint(touch.location)) return false;
                // A second finger replaces the first as the possible tap, so the first no longer
                // follows a link.
                tapStart_ = touch;
                return true;
            },
        .moved =
            [this, isTapping](const Touch& touch) {
                // Straying too far drops the tap for good, even if the finger comes back.
                if (isTapping(touch) && (touch.location - tapStart_->location).length() > tapTolerance)
                    tapStart_.reset();
            },
        .ended =
            [this, isTapping](const Touch& touch) {
                if (isTapping(touch)) tap(tapStart_->location);
            },
        .swallows = true,
        .watchesDescendants = true,
    });
}

WebView::~WebView() = default;

void WebView::loadUrl(const std::string& url) {
    if (url.empty()) return;
    url_ = url;
    navigate(url, false);
}

void WebView::reload() {
    loadUrl(url_);
}

void WebView::tap(Point world) {
    if (!page_ || !isShown()) return;
    const std::string link = page_->linkAt(page_->toLocal(world));
    // From p#a, a link to p#b stays on the page and loads nothing; a link to plain p has no '#'
    // and loads p again.
    const bool staysOnPage =
        link.find('#') != std::string::npos && withoutFragment(link) == withoutFragment(url_);
    if (link.empty() || staysOnPage) return;

    // A load that is under way must not pass for the player's doing if the link is refused.
    const bool wasFollowingTap = std::exchange(followingTap_, true);
    const bool allowed = mayStart(link);
    followingTap_ = wasFollowingTap;
    if (allowed) navigate(link, true);
}

bool WebView::mayStart(const std::string& url) {
    // A copy, because a call-back may replace itself.
    const ShouldStart shouldStart = shouldStart_;
    return !shouldStart || shouldStart(*this, url);
}

void WebView::navigate(const std::string& url, bool byTap) {
    followingTap_ = byTap;
    const auto mayRedirect = [this](const std::string& from, const std::string& to) {
        // Keeps the view alive if the call-back lets go of the last reference to it.
        const auto self = shared_from_this();
        const auto load = load_;
        // Without a rule of its own, a view goes to another server only where the player's tap led.
        const bool allowed = (shouldStart_ || followingTap_ || isSameServer(from, to)) && mayStart(to);
        // The call-back has started another load.
        if (load_ != load) return false;
        if (!allowed) load_.reset();
        return allowed;
    };
    const auto ended = [this](const std::string& at, std::shared_ptr<PageNode> page) {
        onLoaded(at, std::move(page));
    };
    // Stored before it starts, because the redirect check compares against `load_`.
    load_ = std::make_shared<PageLoad>(contentSize(), PageLoad::Callbacks{mayRedirect, ended});
    load_->start(url, byTap && page_ ? url_ : "");
}

void WebView::onLoaded(const std::string& url, std::shared_ptr<PageNode> page) {
    const auto self = shared_from_this();
    const Notice notice = page ? didFinish_ : didFail_;
    // Cleared before the notice, so that a load started from within the notice is not thrown away
    // here.
    load_.reset();
    if (page) {
        url_ = url;
        page_ = std::move(page);
        scripts_.clear();
        scroller_->removeAllChildren();
        scroller_->addChild(page_);
        scroller_->setVisible(true);
        placePage();
        // The scroller keeps its distance from the top when the inner size changes, so a new page
        // would open where the old one was scrolled to. With a view 400 high and a page of 1000,
        // the offset -600 shows the top.
        scroller_->setOffset(height() - scroller_->innerSize().height);
    }
    if (notice) notice(*this, url);
}

// Layout comes first, because the page's height follows from the width it is given.
void WebView::placePage() {
    page_->layOut(contentSize());
    scroller_->setInnerSize({width(), page_->height()});
}

void WebView::setScrollEnabled(bool enabled) {
    scroller_->setTouchEnabled(enabled);
}

void WebView::setBlankUntilLoaded(bool blank) {
    blankUntilLoaded_ = blank;
    requestRedraw();
}

void WebView::setContentSize(Size size) {
    Node::setContentSize(size);
    // The scroller must have its new size before the page is placed, since its inner size is held
    // to at least that.
    scroller_->setContentSize(size);
    if (page_) placePage();
}

void WebView::draw(Canvas& canvas, const Transform& toWorld) {
    if (isOpaque()) canvas.fill(toWorld.apply(localBounds()), white);
}

}  // namespace engine
