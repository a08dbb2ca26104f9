#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Singleton.h"

namespace engine {

struct HttpRequest {
    enum class Method { get, post };

    Method method = Method::get;
    std::string url{};
    std::vector<std::string> headers{};  ///< Whole lines, such as "Accept: text/html".
    std::string body{};
    std::string tag{};  ///< Not sent; it comes back with the response.

    /// When off, a redirect is the response, and `HttpResponse::redirectUrl` says where it leads.
    bool followsRedirects = true;
    std::size_t maxBytes = std::size_t{8} << 20;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    /// Redirects are followed only on the server first asked; one to another server is the response.
    bool staysOnServer = false;
    /// The page or the address that led here, if any: nothing that https leads to comes over plain http.
    std::string referrer{};
};

inline constexpr int httpOk = 200;
/// At the most, for one request or one page.
inline constexpr int maxRedirects = 10;

struct HttpResponse {
    int status = 0;  ///< 0 when no whole reply arrived.
    std::string body;
    std::string contentType;
    std::string redirectUrl;
    std::string error;  ///< Why it has not succeeded.
    std::string tag;

    bool succeeded() const { return status >= httpOk && status < 300; }
};

/// Transfers over http and https, and nothing else, on a thread that starts with the first request.
/// Certificates are verified, and neither a redirect nor a `referrer` leads from https to http. Transfers
/// under way when the engine stops are dropped, not waited for.
class HttpClient : public Singleton<HttpClient> {
public:
    using Completion = std::function<void(const HttpResponse& response)>;

    HttpClient();
    ~HttpClient();

    /// Trusts the authorities of this PEM file in place of the system's; empty goes back to those.
    void setCaFile(const std::string& file) { caFile_ = file; }

    /// `completion` runs once, on the main thread, and never before this call has returned.
    void send(HttpRequest request, Completion completion);

    /// Requests whose completion has not run yet.
    int pendingCount() const { return pendingCount_; }
    bool hasStarted() const { return worker_ != nullptr; }

private:
    class Worker;

    void start(HttpRequest request, Completion complete, int redirectsLeft);

    std::string caFile_;
    int pendingCount_ = 0;
    Lifetime lifetime_;
    std::unique_ptr<Worker> worker_;
};

/// The header line that presents "user:password".
std::string basicAuthorization(const std::string& credential);

}  // namespace engine
