#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A real web server on 127.0.0.1, at a free port, for as long as the object lives. An HTTPS one makes
/// its own certificate. The environment's proxy settings are taken out of the way.
class LoopbackServer {
public:
    enum class Scheme { http, https };

    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, as sent.
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        std::string body{};
        std::string contentType = "text/html";
        int status = 200;
        std::string location{};
    };

    explicit LoopbackServer(Scheme scheme = Scheme::https);
    ~LoopbackServer();

    /// "127.0.0.1:<port>".
    std::string host() const;
    std::string url(const std::string& target) const;

    /// The PEM file that a client must trust.
    std::string caFile() const;

    /// Answers a path, whatever the method and the query. Any other path is a 404.
    void serve(const std::string& path, Reply reply);
    void redirect(const std::string& path, const std::string& location);

    /// Requests for a path that is held are recorded, but not answered until it is released.
    void hold(const std::string& path);
    void release(const std::string& path);

    /// In the order of arrival.
    std::vector<Request> requests() const;
    std::vector<Request> requestsFor(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
