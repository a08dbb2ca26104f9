#pragma once

#include <array>
#include <string>

#include "engine/net/Curl.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// One request as libcurl carries it out, and what has come back of it so far.
class Transfer {
public:
    Transfer(HttpRequest request, const std::string& caFile, HttpClient::Completion completion);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    /// Posts the response to the main thread.
    void finish(CURLcode result);

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self);
    void setHeaders();
    std::string textInfo(CURLINFO info) const;

    HttpRequest request_;
    HttpClient::Completion completion_;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    CurlOwned<curl_slist, &Curl::slist_free_all> headers_;
    CurlOwned<CURL, &Curl::easy_cleanup> handle_{curl().easy_init()};
};

}  // namespace engine
