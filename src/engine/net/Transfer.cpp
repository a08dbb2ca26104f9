/*
 * Sets up a libcurl handle for one request, gathers the reply and turns the outcome into an
 * `HttpResponse`. The constructor only configures; while the handle runs, libcurl passes the body
 * to `receive` piece by piece, and `finish` takes the final result. libcurl keeps pointers into
 * this object, so it must stay in place until the handle is done.
 */
#include "engine/net/Transfer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr long connectSeconds = 30;
constexpr const char* webProtocols = "http,https";

}  // namespace

Transfer::Transfer(HttpRequest request, const std::string& caFile, HttpClient::Completion completion)
    : request_(std::move(request)), completion_(std::move(completion)) {
    CURL* const easy = handle();
    const auto url = Url::parse(request_.url);
    curl().easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
    curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                       url && url->scheme == "http" ? webProtocols : "https");
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request_.followsRedirects ? 1L : 0L);
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(maxRedirects));
    curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    // Transfers run on a worker thread, where libcurl must not use signals for its timeouts.
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name look-up.
    curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, error_.data());
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (!caFile.empty()) {
        curl().easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        // Without this the system's directory of authorities could still count besides the file.
        curl().easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (request_.method == HttpRequest::Method::post) {
        // The size is given because a body may hold zero bytes. libcurl does not copy the data, so
        // `request_` has to keep it.
        curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
    }
    setHeaders();
}

void Transfer::setHeaders() {
    for (const std::string& line : request_.headers) {
        // Appending answers the list's head, which is new only for the first line.
        curl_slist* const head = curl().slist_append(headers_.get(), line.c_str());
        if (!headers_) headers_.reset(head);
    }
    curl().easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    // A body of exactly `maxBytes` passes; one byte more aborts the transfer, and `finish` gets
    // CURLE_WRITE_ERROR.
    if (transfer.body_.size() + length > transfer.request_.maxBytes) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, length);
    return length;
}

std::string Transfer::textInfo(CURLINFO info) const {
    const char* text = nullptr;
    curl().easy_getinfo(handle(), info, &text);
    return text ? text : "";
}

// May run only once, as it moves the body and the completion out. A whole reply with status 404
// keeps its body and gets the error "status 404"; a failed transfer leaves status 0 and no body.
void Transfer::finish(CURLcode result) {
    HttpResponse response;
    response.tag = request_.tag;
    if (result == CURLE_OK) {
        long status = 0;
        curl().easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(body_);
        response.contentType = textInfo(CURLINFO_CONTENT_TYPE);
        response.redirectUrl = textInfo(CURLINFO_REDIRECT_URL);
        if (!response.succeeded()) response.error = format("status %d", response.status);
    } else if (result == CURLE_WRITE_ERROR) {
        response.error = "the reply is too large";
    } else {
        // The buffer is still empty when the transfer never started, as when the worker could not
        // add it; the general text for the code then serves.
        response.error = error_[0] != '\0' ? error_.data() : curl().easy_strerror(result);
    }
    post([completion = std::move(completion_), response = std::move(response)] { completion(response); });
}

}  // namespace engine
