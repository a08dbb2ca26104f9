#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Singleton.h"
#include "engine/net/HttpClient.h"

namespace tessaroune {

/// Reports a launch to the maker's server. The reply assigns the id that later reports carry, and may
/// allow the cross-promotion pop-up.
class KOVRA : public engine::Singleton<KOVRA> {
public:
    /// Sends one report, unless one is in flight or the release names no web host.
    void logIn();

private:
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    bool requestInFlight = false;
    bool replyAccepted = false;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
