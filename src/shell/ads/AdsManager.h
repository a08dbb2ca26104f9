#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Singleton.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/WebView.h"
#include "services/Route.h"
#include "shell/ads/AdsListeners.h"

namespace tessaroune {

class AdsBanner;
class AdsClick;
class AdsCrossPromotion;
class AdsWebView;
struct AdGeometry;

/// The edge of the screen that the icon strip lies along.
enum class Gravity { top = 0, bottom = 1 };

/// The one place through which the game reaches its ads: the networks on the Java side, and the maker's
/// own pages and pop-up. It keeps track of what is on screen and silences the game around it.
///
/// Where an operation takes `remember`, true changes what the game wants shown, while false only hides
/// for now, or shows again what is wanted.
class AdsManager : public engine::Singleton<AdsManager> {
public:
    using Text = const std::string&;

    AdsManager();
    ~AdsManager();

    /// Counts the launch, and builds the more-apps page and the icon strip.
    void init();

    // State

    /// Pauses and resumes the loading of ads.
    void pause();
    void resume();
    bool isPaused() const { return paused; }

    /// A full-screen ad is up, or a click-reward ad waits for its outcome: the game stays silent.
    bool isInterrupting() const { return interstitialShowing || videoShowing || clickAdReward; }

    /// Hooks that no network of this release needs.
    void update(float /*dt*/, engine::Node& /*screen*/) {}
    void mayPause() {}
    void showConsentForm() {}
    void onAdsAdmobNativeRecevied(Text, Text, Text, Text, Text) {}

    // Interstitials and rewarded videos, from the network of the `adMarket()`.
    // Listeners are borrowed, and null clears one. A new one hears at once of an ad that is ready.

    /// `force` shows one over another, except in the China release.
    void showInterstitial(bool weighted, bool force);
    bool isInterstitialReady();
    void setAdsInterstitialListener(AdsInterstitialListener* listener);

    void showVideo();
    bool isVideoReady();
    void setAdsVideoListener(AdsVideoListener* listener);

    /// The Java side's events, on the main thread.
    static void onAdsInterstitialReady();
    static void onAdsInterstitialStarted();
    static void onAdsInterstitialReward();
    static void onAdsInterstitialClosed();
    static void onAdsInterstitialFailed();
    static void onAdsVideoReady();
    static void onAdsVideoStarted();
    static void onAdsVideoReward();
    static void onAdsVideoClosed();
    static void onAdsVideoFailed();

    /// Each fetches its figures from a JSON document.
    void setInterstitialRatio(Text url);
    void setVideoAdfurikunNativeReloadTime(Text url);
    int getNendRatio() const { return nendRatio; }
    int getImobileRatio() const { return imobileRatio; }
    float getNativeVideoReloadTime() const { return nativeVideoReloadTime; }

    // Banners, which the Java side draws. An id reaches the first slot that has it.

    void createBannerAdGeneration(int id, Text locationId, const AdGeometry& geometry, bool flag);
    void createBannerAdmob(int id, Text unit, const AdGeometry& geometry, bool flag);
    void createBannerMintegral(int id, Text unit, const AdGeometry& geometry);
    void createBannerUnion(int id, Text unit, const AdGeometry& geometry);

    void showBanner(int id);
    void hideBanner(int id);
    void showBanner(bool remember);
    void hideBanner(bool remember);

    /// Shows the banner at the foot of a screen, whichever that is for the market and the player's route.
    void showRouteBanner();
    /// The same before a route has been chosen.
    void showOpeningBanner();

    // Panels: ad pages of the maker's, laid over a screen. An id reaches the first panel that has it.

    /// `position` is the panel's centre.
    void createWebViewAds(int id, Text url, engine::Size size, engine::Point position);

    void showWebViewAds(engine::Node* node, int id);
    void hideWebViewAds(int id);
    void showWebViewAds(engine::Node* node, bool remember);
    void hideWebViewAds(bool remember);
    bool isWebViewAdsVisible(int id) const;
    /// Moves panels `dy` above where they were created.
    void setWebviewPos(int id, float dy);

    // The list of the maker's other apps, over all but the top of the screen, and the strip of their icons

    void createMoreApp(Text url);
    void showMoreApp(engine::Node& node);
    void hideMoreApp();

    void createWebViewIcon(Text url);
    void showWebViewIcon(engine::Node& node, Gravity gravity);
    void hideWebViewIcon();

    // The cross-promotion pop-up

    /// The launch report's reply says whether the pop-up is allowed.
    void setHasDialogAds(bool allowed) { hasDialogAds = allowed; }
    bool getHasDialogAds() const { return hasDialogAds; }

    /// When it is allowed and this is not the first run: fetches the list of apps (the release's is
    /// `MakerServers::crossPromotionList`) and pops one of them up over the running scene.
    void createCrossPromotionAd(Text url);
    bool isCrossPromotionAdShowing() const;

    // Click-reward ads

    void createClickAd(int id, Text url, engine::Size size, engine::Point position);
    /// Hides the other ads, until `hideClickAd`. Does nothing while an outcome is awaited.
    void showClickAd(engine::Node* node, int id);
    void hideClickAd();
    void setClickAdReward(bool awaited) { clickAdReward = awaited; }
    bool getClickAdReward() const { return clickAdReward; }
    void setAdsClickListener(AdsClickListener* listener) { clickListener = listener; }
    static void onAdsClickOK();
    static void onAdsClickNG();

    // The networks, one by one. With few exceptions no ad is shown over another of its kind unless forced.

    void initAdmob(Text appId);
    void createInterstitialAdmob(Text unit, bool flag);
    bool isInterstitialAdmobReady(Text unit);
    void showInterstitialAdmob(Text unit, bool force);
    void createVideoAdmob(Text unit);
    bool isVideoAdmobReady();
    void showVideoAdmob();
    void createNativeAdmob();

    void initAdGeneration();
    void initNativeAdGeneration() {}
    void createNativeAdGeneration() {}

    void initImobile(Text publisherId, Text mediaId);
    void createInterstitialImobile(Text spot, bool flag);
    bool isInterstitialImobileReady(Text spot);
    void showInterstitialImobile(Text spot, bool force);

    void initAdfurikun();
    void createVideoAdfurikun(Text appId);
    void initVideoAdfurikun(Text appId);
    bool isVideoAdfurikunReady();
    void showVideoAdfurikun();
    void createInterstitialAdfurikun(Text id, bool flag);
    bool isInterstitialAdfurikunReady(Text id);
    void showInterstitialAdfurikun(Text id, bool force);
    void createVideoAdfurikunNative(Text id, const AdGeometry& geometry);
    void showVideoAdfurikunNative();
    void hideVideoAdfurikunNative();

    void initNend();
    void createInterstitialNend(Text apiKey, Text spot);
    void showInterstitialNend();
    void createInterstitialVideoNend(Text apiKey, Text spot, Text fallbackKey, Text fallbackSpot, bool flag);
    bool isInterstitialVideoNendReady(Text spot);
    void showInterstitialVideoNend(Text spot, bool force);
    void createFullBoardNend(Text apiKey, Text spot, bool flag);
    bool isFullBoardNendReady(Text spot);
    void showFullBoardNend(Text spot, bool force);

    void initYomob(Text appId);
    void createVideoYomob(Text id);
    bool isVideoYomobReady();
    void showVideoYomob();
    void createInterstitialYomob(Text unit, Text otherUnit, bool flag);
    bool isInterstitialYomobReady();
    void showInterstitialYomob(bool force);

    void initUnion(Text appId);
    void createInterstitialUnion(Text slot, bool flag);
    void createInterstitialVideoUnion(Text slot);
    void createVideoUnion(Text slot);
    bool isInterstitialUnionReady();
    bool isVideoUnionReady();
    void showInterstitialUnion(bool force);
    void showVideoUnion();

    void initMintegral(Text appId, Text appKey);
    void createInterstitialMintegral(Text placement, Text unit, bool flag);
    bool isInterstitialMintegralReady();
    void showInterstitialMintegral(bool force);
    void createVideoMintegral(Text id);
    bool isVideoMintegralReady();
    void showVideoMintegral();

    void initOtherAID(Text appId);
    void showOtherAID();

private:
    static constexpr int evenRatio = 50;

    void showFootBanner(Route route);
    bool mayShowInterstitial(bool force) const { return force || !interstitialShowing; }
    void advanceLaunchCounter();
    void onCrossPromotionAdsHttpRequestCompleted(const engine::HttpResponse& response);

    bool initialized = false;
    bool paused = false;
    std::shared_ptr<engine::WebView> moreAppView;
    bool iconShown = false;
    std::shared_ptr<engine::WebView> iconView;
    std::vector<std::unique_ptr<AdsWebView>> webViewAds;
    bool hasDialogAds = false;
    std::vector<std::unique_ptr<AdsBanner>> banners;
    bool interstitialShowing = false;
    int nendRatio = evenRatio;
    int imobileRatio = evenRatio;
    AdsInterstitialListener* interstitialListener = nullptr;
    bool videoShowing = false;
    float nativeVideoReloadTime = 60;
    AdsVideoListener* videoListener = nullptr;
    bool clickAdReward = false;
    std::vector<std::unique_ptr<AdsClick>> clickAds;
    AdsClickListener* clickListener = nullptr;
    int crossPromotionLaunchCounter = -1;
    std::unique_ptr<AdsCrossPromotion> crossPromotion;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
