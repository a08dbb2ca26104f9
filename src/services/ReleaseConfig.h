#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaroune {

/// Everything that differs from one release of the game to the next, from `release.json`.
struct ReleaseConfig {
    /// One of the maker's servers.
    struct Server {
        /// "name" or "name:port". While it is empty nothing is requested.
        std::string host;
        /// "user:password". While it is empty no authorization is sent. Never log it.
        std::string credential;
    };

    struct AdNetworks {
        std::string admobAppId;
        std::string admobBannerUnit;
        std::string admobInterstitialUnit;
        /// By banner slot.
        std::array<std::string, 2> adGenerationSpots;
        std::string imobilePublisherId;
        std::string imobileMediaId;
        /// The interstitials of route F (gender 1) and of route M (gender 0).
        std::string imobileSpotF;
        std::string imobileSpotM;
        /// Hosts whose pages an ad panel may show besides the maker's.
        std::vector<std::string> imobileHosts;
        std::string aidAppId;
        std::string adfurikunAppId;
        std::string unionAppId;
        std::string unionInterstitialSlot;
        std::string unionVideoSlot;
        std::string mobvistaAppKey;
        std::string mobvistaAppId;
        std::string mobvistaUnitId;
    };

    /// An app that the settings tab promotes.
    struct Promotion {
        std::string packageId;
        std::string otherPackageId;  ///< Of another edition; empty when there is none.
        std::string chinaStorePage;  ///< Empty when there is none.
        std::string redirectPage;
    };

    /// The key of the stored values. A save can be read only with the key that wrote it.
    std::string cipherKey;
    bool chinaRelease = false;

    /// The launch report, the cross-promotion list and the web views' pages.
    Server webServer;
    /// The heart timer's server time.
    Server timeServer;
    /// Pages on this domain and its subdomains load inside the game. Defaults to the web server's name.
    std::string webDomain;
    /// Certificates to trust in place of the system's; empty for the system's.
    std::string caFile;

    /// The public store, such as "https://store.example", without a final slash.
    std::string storeAddress;
    /// The "s" of the cross-promotion list's query.
    std::string storeEdition;
    /// This game's page on the China release's store.
    std::string chinaStorePage;
    /// Where the cross-promotion pop-up leads in the China release.
    std::string chinaCrossPromotionPage;
    std::string socialPage;
    std::string supportAddress;
    std::array<Promotion, 5> promotions;

    AdNetworks ads;

    /// Throws `std::runtime_error`, with one line for the user, when the file cannot be read or a value
    /// has the wrong type. Only `cipherKey` must be present.
    static ReleaseConfig load(const std::filesystem::path& file);

    /// The configuration in force. Whoever hosts the game assigns it before the launch.
    static ReleaseConfig& getInstance();
};

}  // namespace tessaroune
