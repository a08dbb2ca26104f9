#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/web/PageNode.h"

namespace engine {

/// Fetches a page, then its style sheets, then its pictures. Always held by a `std::shared_ptr`; letting
/// go of it abandons the load.
class PageLoad : public std::enable_shared_from_this<PageLoad> {
public:
    struct Callbacks {
        /// False stops the load at this redirect of the page, and `ended` is not called.
        std::function<bool(const std::string& from, const std::string& to)> mayRedirect;
        /// The page is null when it could not be had. A missing style sheet or picture is no failure.
        std::function<void(const std::string& url, std::shared_ptr<PageNode> page)> ended;
    };

    PageLoad(Size viewport, Callbacks callbacks);

    /// `referrer` is the page whose link this is, if any.
    void start(const std::string& url, const std::string& referrer = "");

private:
    using Handler = void (PageLoad::*)(const std::string& url, const HttpResponse& response);

    void fetch(HttpRequest request, Handler handler);
    void fetchDocument(const std::string& url, const std::string& referrer);
    void onDocument(const std::string& url, const HttpResponse& response);
    void parse();
    bool fetchParts(const std::set<std::string>& urls, std::size_t maxBytes, Handler handler);
    void onStyleSheet(const std::string& url, const HttpResponse& response);
    void onPicture(const std::string& url, const HttpResponse& response);

    Size viewport_;
    Callbacks callbacks_;
    std::shared_ptr<PageSource> source_ = std::make_shared<PageSource>();
    std::shared_ptr<PageNode> page_;
    int redirects_ = 0;
    int parses_ = 0;
    int partsRequested_ = 0;
    int partsAwaited_ = 0;
    std::size_t pixels_ = 0;
};

}  // namespace engine
