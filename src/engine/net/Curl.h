#pragma once

#include <curl/curl.h>

#include "engine/core/Owned.h"

namespace engine {

/// The functions of libcurl that we use. It is loaded when first needed and not with the program: it brings
/// some thirty libraries along, which slow every launch down, and a game without a server never calls it.
struct Curl {
    /// The address of a function, which takes the type of the member that it is given to.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };
    static Symbol find(const char* name);

    decltype(&curl_global_init) global_init = find("curl_global_init");
    decltype(&curl_free) free = find("curl_free");

    decltype(&curl_easy_init) easy_init = find("curl_easy_init");
    decltype(&curl_easy_setopt) easy_setopt = find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easy_getinfo = find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easy_strerror = find("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easy_cleanup = find("curl_easy_cleanup");

    decltype(&curl_slist_append) slist_append = find("curl_slist_append");
    decltype(&curl_slist_free_all) slist_free_all = find("curl_slist_free_all");

    decltype(&curl_multi_init) multi_init = find("curl_multi_init");
    decltype(&curl_multi_setopt) multi_setopt = find("curl_multi_setopt");
    decltype(&curl_multi_add_handle) multi_add_handle = find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multi_remove_handle = find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multi_perform = find("curl_multi_perform");
    decltype(&curl_multi_info_read) multi_info_read = find("curl_multi_info_read");
    decltype(&curl_multi_poll) multi_poll = find("curl_multi_poll");
    decltype(&curl_multi_wakeup) multi_wakeup = find("curl_multi_wakeup");
    decltype(&curl_multi_cleanup) multi_cleanup = find("curl_multi_cleanup");

    decltype(&curl_url) url = find("curl_url");
    decltype(&curl_url_set) url_set = find("curl_url_set");
    decltype(&curl_url_get) url_get = find("curl_url_get");
    decltype(&curl_url_cleanup) url_cleanup = find("curl_url_cleanup");
};

/// Throws `std::runtime_error` when the library is not installed.
const Curl& curl();

template <class T, auto release>
void releaseThroughCurl(T* object) {
    (curl().*release)(object);
}

/// Owns one of libcurl's objects; `release` is a member of `Curl`.
template <class T, auto release>
using CurlOwned = Owned<T, releaseThroughCurl<T, release>>;

}  // namespace engine
