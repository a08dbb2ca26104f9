/*
 * Sets up the ad layer and chooses the network for full-screen ads by market. Construction
 * registers the callbacks with the bridge and loads the launch counter; `init` then advances the
 * counter and builds the web views, once. Showing goes to the network of the market, whereas the
 * readiness checks ask across networks. Figures fetched from a server replace the defaults when a
 * usable reply arrives, and until then the defaults hold.
 */
#include "shell/ads/AdsManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "services/DataManager.h"
#include "services/Json.h"
#include "services/MakerServers.h"
#include "services/ReleaseConfig.h"
#include "shell/Game.h"
#include "shell/ads/AdsBanner.h"
#include "shell/ads/AdsCrossPromotion.h"
#include "shell/ads/AdsPage.h"
#include "shell/ads/AdsPlaces.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

constexpr const char* launchCounterKey = "KEY_ADS_CROSSPROMOTION_LC";
constexpr int launchCycle = 6;

constexpr int defaultReloadMinutes = 7;
constexpr int secondsPerMinute = 60;

/// Hands `use` the JSON object at an address. Any other reply is dropped.
void fetchSettings(const std::string& url, const std::string& tag,
                   std::function<void(const json::Value&)> use) {
    const auto completion = [use = std::move(use)](const engine::HttpResponse& response) {
        if (response.status != engine::httpOk) return;
        // The document lives only until the completion returns, so `use` has to read what it needs
        // during the call and keep no reference to it.
        const json::Document settings = json::parse(response.body);
        if (settings.IsObject()) use(settings);
    };
    engine::HttpClient::getInstance().send({.url = url, .tag = tag}, completion);
}

}  // namespace

AdsManager::AdsManager() {
    auto& platform = CommonFunction::getInstance();
    platform.setAdsAdmobNativeCallback({});
    // The handlers all have the same signature, so a swapped pair would still compile. The order
    // is ready, started, reward, closed, failed.
    platform.setAdsInterstitialCallback({onAdsInterstitialReady, onAdsInterstitialStarted,
                                         onAdsInterstitialReward, onAdsInterstitialClosed,
                                         onAdsInterstitialFailed});
    platform.setAdsVideoCallback(
        {onAdsVideoReady, onAdsVideoStarted, onAdsVideoReward, onAdsVideoClosed, onAdsVideoFailed});
    // With nothing stored the counter is -1, which the first advance turns into 0.
    crossPromotionLaunchCounter = DataManager::getInstance().loadData(launchCounterKey, -1, true);
}

// Defined here because the header only forward-declares the classes that its unique pointers own,
// and deleting them needs the full types.
AdsManager::~AdsManager() = default;

void AdsManager::init() {
    // A second pass would count the same launch twice.
    if (initialized) return;
    advanceLaunchCounter();
    const std::string language = Game::getLanguage();
    const std::string package = CommonFunction::getInstance().getPackageName();
    createMoreApp(MakerServers::getInstance().moreAppsPage(language, package));
    createWebViewIcon(MakerServers::getInstance().iconStrip(language, package));
    initialized = true;
}

/// 0 on the first run, then 1 to 6 over and over.
void AdsManager::advanceLaunchCounter() {
    // -1 becomes 0, 5 becomes 6 and 6 becomes 1. Zero does not come round again, which leaves it
    // as the mark of the first run.
    crossPromotionLaunchCounter =
        crossPromotionLaunchCounter >= launchCycle ? 1 : crossPromotionLaunchCounter + 1;
    DataManager::getInstance().saveData(launchCounterKey, crossPromotionLaunchCounter, true);
}

void AdsManager::pause() {
    paused = true;
    CommonFunction::getInstance().pauseAdsLoading();
}

void AdsManager::resume() {
    paused = false;
    CommonFunction::getInstance().resumeAdsLoading();
}

void AdsManager::showInterstitial(bool /*weighted*/, bool force) {
    const auto& ids = ReleaseConfig::getInstance().ads;
    // The market alone picks the network; the weighting argument has no effect. In Japan the route
    // being played also picks the spot, with one for route F and another for the rest.
    switch (adMarket()) {
        case AdMarket::china:
            engine::log("AdsUnion showinterstitial");
            return showInterstitialUnion(false);
        case AdMarket::japan:
            return showInterstitialImobile(
                Game::getInstance().route() == Route::F() ? ids.imobileSpotF : ids.imobileSpotM, force);
        case AdMarket::elsewhere:
            return showInterstitialAdmob(ids.admobInterstitialUnit, force);
    }
}

// True says that some network has an ad ready, which need not be the one that `showInterstitial`
// would turn to in this market.
bool AdsManager::isInterstitialReady() {
    return isInterstitialAdfurikunReady("") || isInterstitialAdmobReady("") ||
           isInterstitialVideoNendReady("") || isFullBoardNendReady("") || isInterstitialImobileReady("") ||
           isInterstitialMintegralReady() || isInterstitialYomobReady() || isInterstitialUnionReady();
}

void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener) {
    // Stored before the call below, so that a listener which registers another one, or null, from
    // inside its callback is not put back afterwards.
    interstitialListener = listener;
    if (listener && isInterstitialReady()) listener->onAdsInterstitialReady();
}

void AdsManager::showVideo() {
    // Two ways here against three for interstitials: Japan and the other markets share one video
    // network.
    if (adMarket() == AdMarket::china) {
        showVideoUnion();
    } else {
        showVideoAdfurikun();
    }
}

bool AdsManager::isVideoReady() {
    return isVideoAdfurikunReady() || isVideoAdmobReady() || isVideoYomobReady() || isVideoMintegralReady() ||
           isVideoUnionReady();
}

void AdsManager::setAdsVideoListener(AdsVideoListener* listener) {
    videoListener = listener;
    if (listener && isVideoReady()) listener->onAdsVideoReady();
}

void AdsManager::setInterstitialRatio(Text url) {
    fetchSettings(url, "InterstitialRatio", lifetime_.guard([this](const json::Value& settings) {
        // Each figure falls back by itself: a reply with only `nend` at 70 gives 70 and 50. The
        // two are not made to add up to 100.
        nendRatio = json::integer(settings, "nend").value_or(evenRatio);
        imobileRatio = json::integer(settings, "imobile").value_or(evenRatio);
    }));
}

void AdsManager::setVideoAdfurikunNativeReloadTime(Text url) {
    fetchSettings(url, "VideoNativeAdfurikunReloadTime", lifetime_.guard([this](const json::Value& settings) {
        int minutes = json::integer(settings, "adfuriInterval").value_or(defaultReloadMinutes);
        // Checked before the multiplication, which could overflow otherwise: 35791394 minutes is
        // the most whose seconds fit a 32-bit int. Zero is accepted. A figure that is missing or
        // out of range gives 7 * 60 = 420 seconds, while the 60 from the header holds until a
        // reply arrives.
        if (minutes < 0 || minutes > std::numeric_limits<int>::max() / secondsPerMinute)
            minutes = defaultReloadMinutes;
        nativeVideoReloadTime = static_cast<float>(minutes * secondsPerMinute);
    }));
}

}  // namespace tessaroune
