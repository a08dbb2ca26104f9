/*
 * Carries requests from the main thread to one worker thread and their responses back. `send`
 * counts the request and `start` checks its address; one that passes becomes a `Transfer` in the
 * worker's `waiting_`. The worker loop moves it to `running_` and drives it through libcurl, and
 * `finish` posts the response to the main thread. For a request that stays on its server, the
 * completion looks at each redirect and may call `start` again.
 */
#include "engine/net/HttpClient.h"

#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/net/Transfer.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr long connectionsPerHost = 6;
constexpr int temporaryRedirect = 307;
constexpr int permanentRedirect = 308;

/// A new request, the end and libcurl's own deadlines each cut the wait short.
constexpr int idleMilliseconds = 3'600'000;

CURLM* createMulti() {
    // Never undone: an abandoned name look-up may still be running when the process ends.
    [[maybe_unused]] static const CURLcode initialised = curl().global_init(CURL_GLOBAL_DEFAULT);
    CURLM* const multi = curl().multi_init();
    curl().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    return multi;
}

}  // namespace

/// The thread on which all transfers run side by side.
class HttpClient::Worker {
public:
    Worker() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

    // The stop is requested before the wake-up: the other way round, the thread could wake, see no
    // stop and wait again for up to an hour. After the join `running_` belongs to this thread, and
    // each handle leaves the multi handle before its `Transfer` cleans it up.
    ~Worker() {
        thread_.request_stop();
        curl().multi_wakeup(multi_.get());
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl().multi_remove_handle(multi_.get(), handle);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wake-up sent while the thread is not polling ends its next poll at once, so a request
        // added just after `startWaiting` does not lie waiting.
        curl().multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int active = 0;
            curl().multi_perform(multi_.get(), &active);
            finishDone();
            curl().multi_poll(multi_.get(), nullptr, 0, idleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : waiting_) {
            CURL* const handle = transfer->handle();
            if (curl().multi_add_handle(multi_.get(), handle) == CURLM_OK) {
                running_.emplace(handle, std::move(transfer));
            } else {
                // A transfer that libcurl does not take still reports a failure; `clear` below
                // then destroys it.
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
        waiting_.clear();
    }

    void finishDone() {
        int left = 0;
        while (const CURLMsg* message = curl().multi_info_read(multi_.get(), &left)) {
            CURL* const handle = message->easy_handle;
            // `finish` still reads from the handle, so it comes before the erase, which cleans the
            // handle up. The result is taken before the removal, which invalidates `message`.
            running_.at(handle)->finish(message->data.result);
            curl().multi_remove_handle(multi_.get(), handle);
            running_.erase(handle);
        }
    }

    CurlOwned<CURLM, &Curl::multi_cleanup> multi_{createMulti()};
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    // Last, because the thread uses the other members as soon as it starts.
    std::jthread thread_;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    ++pendingCount_;
    Completion complete =
        lifetime_.guard([this, completion = std::move(completion)](const HttpResponse& response) {
            --pendingCount_;
            completion(response);
        });
    start(std::move(request), std::move(complete), maxRedirects);
}

void HttpClient::start(HttpRequest request, Completion complete, int redirectsLeft) {
    const auto refuse = [&](const char* why) {
        HttpResponse refused;
        refused.error = why;
        refused.tag = request.tag;
        // Posted and not called, since a completion must not run before `send` returns.
        post([complete, refused] { complete(refused); });
    };
    const auto url = Url::parse(request.url);
    if (!url) return refuse("not an http or https address");
    const auto page = Url::parse(request.referrer);
    if (page && !mayLeadTo(*page, *url)) return refuse("plain http after https");

    if (request.staysOnServer && request.followsRedirects) {
        // libcurl would follow the redirect to any server, so these are followed here, one at a time.
        HttpRequest next = request;
        // `next` was copied with the flag on, so a repeated request comes through here again; the
        // transfer itself has it off and hands each redirect back.
        request.followsRedirects = false;
        complete = lifetime_.guard([this, next = std::move(next), from = *url, complete,
                                    redirectsLeft](const HttpResponse& response) {
            const auto to = Url::parse(response.redirectUrl);
            if (!to || !to->isSameServer(from) || !mayLeadTo(from, *to)) {
                complete(response);
                return;
            }
            // The count starts at 10, so ten redirects are followed; the eleventh finds 0 and
            // fails.
            if (redirectsLeft == 0) {
                HttpResponse failed;
                failed.error = "too many redirects";
                failed.tag = response.tag;
                complete(failed);
                return;
            }
            HttpRequest again = next;
            again.url = response.redirectUrl;
            // As libcurl does: only these two repeat a POST; the others turn it into a GET.
            if (response.status != temporaryRedirect && response.status != permanentRedirect) {
                again.method = HttpRequest::Method::get;
                again.body.clear();
            }
            start(std::move(again), complete, redirectsLeft - 1);
        });
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->add(std::make_unique<Transfer>(std::move(request), caFile_, std::move(complete)));
}

std::string basicAuthorization(const std::string& credential) {
    return "Authorization: Basic " + encodeBase64(credential);
}

}  // namespace engine
