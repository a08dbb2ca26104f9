/*
 * Loads a page in steps, each started by the answer to the one before. The document is parsed once
 * it arrives, parsed again when the style sheets it named are in, and handed over after its
 * pictures have been tried. The steps fill one shared source, and a count of parts still awaited
 * tells when a batch is complete. A part that fails still counts as answered, so it cannot hold up
 * the load.
 */
#include "engine/web/PageLoad.h"

#include "engine/core/Image.h"

namespace engine {
namespace {

// What a page may cost, whatever its server has in mind.
constexpr int maxParts = 100;
// The last parse may not ask for style sheets, so 4 allows three rounds of them; the fourth parse
// goes on with what it has.
constexpr int maxParses = 4;
constexpr std::size_t maxTextBytes = std::size_t{512} << 10;
constexpr std::size_t maxPictureBytes = std::size_t{4} << 20;
constexpr std::size_t maxPixels = std::size_t{16} << 20;

bool isMarkup(const std::string& contentType) {
    return contentType.empty() || contentType.starts_with("text/") ||
           contentType.starts_with("application/xhtml");
}

}  // namespace

PageLoad::PageLoad(Size viewport, Callbacks callbacks)
    : viewport_(viewport), callbacks_(std::move(callbacks)) {}

void PageLoad::start(const std::string& url, const std::string& referrer) {
    fetchDocument(url, referrer);
}

/// Redirects of the page come back here, so that the view can treat one as it would a link.
void PageLoad::fetchDocument(const std::string& url, const std::string& referrer) {
    fetch({.url = url, .followsRedirects = false, .maxBytes = maxTextBytes, .referrer = referrer},
          &PageLoad::onDocument);
}

void PageLoad::fetch(HttpRequest request, Handler handler) {
    // The address is copied before the request is moved away. The weak pointer leaves the answer
    // to an abandoned load without effect.
    auto completion = [weak = weak_from_this(), url = request.url, handler](const HttpResponse& response) {
        if (const auto self = weak.lock()) std::invoke(handler, self, url, response);
    };
    HttpClient::getInstance().send(std::move(request), std::move(completion));
}

void PageLoad::onDocument(const std::string& url, const HttpResponse& response) {
    if (!response.redirectUrl.empty() && ++redirects_ <= maxRedirects) {
        if (callbacks_.mayRedirect(url, response.redirectUrl)) fetchDocument(response.redirectUrl, url);
    } else if (response.succeeded() && isMarkup(response.contentType) && PageNode::canParse(response.body)) {
        source_->url = url;
        source_->html = response.body;
        parse();
    } else {
        callbacks_.ended(url, nullptr);
    }
}

/// litehtml wants each style sheet on the spot, so a page is parsed again once those it named are here.
void PageLoad::parse() {
    page_ = std::make_shared<PageNode>(source_, viewport_);
    if (++parses_ < maxParses &&
        fetchParts(page_->missingStyleSheets(), maxTextBytes, &PageLoad::onStyleSheet))
        return;
    // Asked only now, since the style sheets decide how boxes are displayed and so what their
    // layout costs.
    if (!page_->canLayOut()) page_.reset();
    if (page_ && fetchParts(page_->missingPictures(), maxPictureBytes, &PageLoad::onPicture)) return;
    callbacks_.ended(source_->url, page_);
}

/// False when there is nothing to wait for.
bool PageLoad::fetchParts(const std::set<std::string>& urls, std::size_t maxBytes, Handler handler) {
    for (const std::string& url : urls) {
        // Style sheets and pictures draw on the same allowance: after 30 style sheets, 70 pictures
        // may still be requested.
        if (partsRequested_ == maxParts) break;
        ++partsRequested_;
        ++partsAwaited_;
        fetch({.url = url, .maxBytes = maxBytes, .referrer = source_->url}, handler);
    }
    return partsAwaited_ > 0;
}

void PageLoad::onStyleSheet(const std::string& url, const HttpResponse& response) {
    source_->styleSheets[url] = response.succeeded() ? response.body : "";
    if (--partsAwaited_ == 0) parse();
}

void PageLoad::onPicture(const std::string& url, const HttpResponse& response) {
    // The total is checked before decoding, so the picture that crosses the limit is kept and
    // later ones are not decoded.
    auto image = response.succeeded() && pixels_ < maxPixels ? decodeImage(response.body) : std::nullopt;
    if (image) pixels_ += image->pixels.size();
    source_->pictures[url] = image ? std::make_shared<Picture>(std::move(*image)) : nullptr;
    if (--partsAwaited_ == 0) callbacks_.ended(source_->url, page_);
}

}  // namespace engine
