/*
 * Puts together web addresses from a scheme, a host out of the release configuration and a fixed
 * path, and judges whether a page's host belongs to a configured domain. The addresses and checks
 * look the configuration up at each call. The CA file is different: it is handed to the HTTP
 * client once, by the constructor, so it must be configured before this object is first built.
 */
#include "services/MakerServers.h"

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "services/ReleaseConfig.h"

namespace tessaroune {
namespace {

using engine::escapeQueryValue;

const ReleaseConfig& config() {
    return ReleaseConfig::getInstance();
}

// `host` has no slash of its own, so `target` has to begin with one. An empty host gives an empty
// result instead of a scheme with nothing behind it, which a caller could take for a usable
// address.
std::string address(const char* scheme, const ReleaseConfig::Server& server, const std::string& target) {
    return server.host.empty() ? "" : scheme + server.host + target;
}

std::string webAddress(const std::string& target) {
    return address("https://", config().webServer, target);
}

// An address that cannot be parsed is within no domain.
bool isWithin(const std::string& url, const std::string& domain) {
    const auto parsed = engine::Url::parse(url);
    return parsed && parsed->isWithin(domain);
}

}  // namespace

MakerServers::MakerServers() {
    engine::HttpClient::getInstance().setCaFile(config().caFile);
}

std::string MakerServers::launchReport() const {
    return webAddress("/kovra/post/post_android.php");
}

std::string MakerServers::crossPromotionList() const {
    return webAddress("/ad/top/banner.php?os=android&pn=com.quillmoor.tessaroune&cat=4&l=cn&s=" +
                      escapeQueryValue(config().storeEdition));
}

// Route M adds "?s=f" and route F adds nothing: the inline page on route M ends in
// "android_inline.php?s=f".
std::string MakerServers::adPage(AdPage page, Route route) const {
    const std::string name = page == AdPage::inlineAd ? "android_inline.php" : "android_native.php";
    return address("http://", config().webServer,
                   "/ad/ios/Tessaroune/" + name + (route == Route::M() ? "?s=f" : ""));
}

std::string MakerServers::moreAppsPage(const std::string& language, const std::string& package) const {
    return webAddress("/app/apps2.php?l=" + escapeQueryValue(language) +
                      "&os=android&pn=" + escapeQueryValue(package));
}

std::string MakerServers::iconStrip(const std::string& language, const std::string& package) const {
    return webAddress("/ad/android/house_top/?pn=" + escapeQueryValue(package) +
                      "&l=" + escapeQueryValue(language));
}

std::string MakerServers::timeService() const {
    return address("https://", config().timeServer, "/mossbrindle/");
}

bool MakerServers::isMakerPage(const std::string& url) const {
    return isWithin(url, config().webDomain);
}

bool MakerServers::isAdNetworkPage(const std::string& url) const {
    // With no hosts configured this is false for every address.
    return std::ranges::any_of(config().ads.imobileHosts,
                               [&](const auto& host) { return isWithin(url, host); });
}

std::vector<std::string> MakerServers::authorization(const std::string& credential) {
    if (credential.empty()) return {};
    return {engine::basicAuthorization(credential)};
}

}  // namespace tessaroune
