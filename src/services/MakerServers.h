#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "services/Route.h"

namespace tessaroune {

/// The addresses on the maker's web servers. Each is empty when the release names no host for it, and
/// nothing is ever requested from an empty address.
class MakerServers : public engine::Singleton<MakerServers> {
public:
    enum class AdPage { inlineAd, nativeAd };

    /// Has the HTTP client trust the release's CA file, if it names one.
    MakerServers();

    std::string launchReport() const;
    std::string crossPromotionList() const;
    std::string adPage(AdPage page, Route route) const;
    std::string moreAppsPage(const std::string& language, const std::string& package) const;
    std::string iconStrip(const std::string& language, const std::string& package) const;

    /// The folder of the time service, on the second host.
    std::string timeService() const;

    /// The address's host is the maker's domain or lies under it.
    bool isMakerPage(const std::string& url) const;
    /// The same for the hosts of the ad network whose ads the maker's pages embed.
    bool isAdNetworkPage(const std::string& url) const;

    /// The Basic authorization header, or no header for the empty credential.
    static std::vector<std::string> authorization(const std::string& credential);
};

}  // namespace tessaroune
