#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"

namespace tessaroune {

/// Where an ad lies. It reaches Java as eight floats, in this order.
struct AdGeometry {
    engine::Point position;  ///< In design units, like the next two.
    engine::Size size;
    engine::Size screen;
    engine::Size frame;  ///< In pixels.
};

/// The events of one kind of full-screen ad, whatever its network. An empty one is dropped.
struct AdCallbacks {
    std::function<void()> ready = {};
    std::function<void()> started = {};
    std::function<void()> reward = {};
    std::function<void()> closed = {};
    std::function<void()> failed = {};
};

/// The only gateway to the Java class `com.quillmoor.gameengine.CommonFunction`. An operation calls the
/// Java method of its own name. When Java cannot be reached, or throws, it gives false, 0 or the empty
/// text unless it says otherwise.
class CommonFunction : public engine::Singleton<CommonFunction> {
public:
    using CommonCallback = std::function<void(const std::string& key, const std::string& value)>;
    using AdmobNativeCallback = std::function<void(const std::string&, const std::string&, const std::string&,
                                                   const std::string&, std::string)>;

    // Events. Whatever thread Java raises them on, they arrive on the main thread, in order, at the
    // call-back that is set by then.

    void setCommonCallback(CommonCallback callback);
    void setAdsInterstitialCallback(AdCallbacks callbacks);
    void setAdsVideoCallback(AdCallbacks callbacks);
    /// Kept, but Java has no event for it.
    void setAdsAdmobNativeCallback(AdmobNativeCallback callback);

    // The device and the release

    /// A return to the foreground while the session lasts does not count. Only Java ends it.
    void setAppSession(bool lasting);
    bool getAppSession();
    std::string getPackageName();
    std::string getPackageVersion();
    std::string getOSVersion();
    std::string getModelName();
    std::string getIDFA() { return {}; }
    /// 0 Japan, 1 China, 2 elsewhere.
    int getRegion();
    /// Unix seconds.
    std::int64_t getCurrentTime();
    bool isTablet();
    bool isGoogleApiAvailable();
    bool isChinaRelease();
    /// The status bar's height. The game never lies under one.
    float getStatusBar() { return 0; }

    void initLoadingIndicator();
    void showLoadingIndicator(const std::string& text);
    void hideLoadingIndicator();

    // Other apps

    bool isAppInstalled(const std::string& packageId);
    void openOtherApp(const std::string& packageId);
    void showWebSite(const std::string& address);

    // Local notifications

    /// These two give true without Java.
    bool checkNotificationsPermission();
    bool registerNotifications();
    void grantNotificationsPermission() {}
    void unregisterNotifications();
    void scheduleNotification(const std::string& text, const std::string& identifier, int minutes,
                              int seconds, bool flag, int number);
    bool isNotificationScheduled(const std::string& identifier);
    std::string getScheduledNotifications();
    void cancelNotification(const std::string& identifier);
    void cancelAllNotifications();

    // Sharing

    void initGameShare();
    void setGameShareInfo(const std::string& text, const std::string& link, const std::string& hashtag,
                          const std::string& pictureName);
    void setGameShareInfo(const std::string& title, const std::string& text, const std::string& link,
                          const std::string& picturePath, int number);
    /// Shares what was set last.
    void showGameShare();
    void showGameShareMail(const std::string& address, const std::string& subject, const std::string& body);
    void showGameShareTwitter() {}
    void showGameShareFacebook() {}
    void showGameShareLine() {}
    void showGameShareInstagram() {}
    void showGameShareWeibo() {}

    // Ads

    /// Both end in the Java method `showDialogAds`.
    void showDialogAds(const std::string& title, const std::string& text, const std::string& yes,
                       const std::string& no, const std::string& link);
    void showAlert(const std::string& title, const std::string& text, const std::string& yes,
                   const std::string& no, const std::string& link);

    void pauseAdsLoading();
    void resumeAdsLoading();

    // Amazon
    void initAmazon(const std::string& appKey, bool flag);
    void showAmazon();
    void hideAmazon();
    void showAmazonDialog();

    // AdMob
    void initAdmob(const std::string& appId);
    void createAdmobBanner(int slot, const std::string& unit, const AdGeometry& geometry, bool flag);
    void showAdmobBanner(int slot);
    void hideAdmobBanner(int slot);
    void createAdmobInterstitial(const std::string& unit, bool flag);
    bool isAdmobInterstitialReady(const std::string& unit);
    void showAdmobInterstitial(const std::string& unit, bool force);
    void createAdmobVideo(const std::string& unit);
    bool isAdmobVideoReady();
    void showAdmobVideo();
    void createAdmobNative() {}

    // AdGeneration
    void initAdGeneration();
    void createAdGenerationBanner(int slot, const std::string& location, const AdGeometry& geometry,
                                  bool flag);
    void showAdGenerationBanner(int slot);
    void hideAdGenerationBanner(int slot);

    // Yomob
    void initYomob(const std::string& appId);
    void createYomobVideo(const std::string& unit);
    bool isYomobVideoReady();
    void showYomobVideo();
    void createYomobInterstitial(const std::string& unit, const std::string& otherUnit, bool flag);
    bool isYomobInterstitialReady();
    void showYomobInterstitial(bool force);
    void showYomobTestView(const std::string& unit);

    // Union
    void initUnion(const std::string& appId);
    void createUnionBanner(int slot, const std::string& unit, const AdGeometry& geometry);
    void showUnionBanner(int slot);
    void hideUnionBanner(int slot);
    void createUnionInterstitial(const std::string& unit, bool flag);
    void createUnionInterstitialVideo(const std::string& unit);
    bool isUnionInterstitialReady();
    void showUnionInterstitial(bool force);
    void createUnionVideo(const std::string& unit);
    bool isUnionVideoReady();
    void showUnionVideo();

    // AID
    void initAID(const std::string& appId);
    void startAIDLoading();
    void stopAIDLoading();
    void showAIDDialog();

    // nend
    void initNend();
    void createNendInterstitial(const std::string& key, const std::string& spot);
    void showNendInterstitial();
    void createNendInterstitialVideo(const std::string& key, const std::string& spot,
                                     const std::string& fallbackKey, const std::string& fallbackSpot,
                                     bool flag);
    bool isNendInterstitialVideoReady(const std::string& spot);
    void showNendInterstitialVideo(const std::string& spot, bool force);
    void createNendFullBoard(const std::string& key, const std::string& spot, bool flag);
    bool isNendFullBoardReady(const std::string& spot);
    void showNendFullBoard(const std::string& spot, bool force);

    // i-mobile
    void initImobile(const std::string& publisherId, const std::string& mediaId);
    void createImobile(const std::string& spot, bool flag);
    bool isImobileReady(const std::string& spot);
    void showImobile(const std::string& spot, bool force);

    // Adfurikun
    void initAdfurikun();
    void createAdfurikunInterstitial(const std::string& appId, bool flag);
    bool isAdfurikunInterstitialReady(const std::string& appId);
    void showAdfurikunInterstitial(const std::string& appId, bool force);
    void createAdfurikunVideo(const std::string& appId);
    bool isAdfurikunVideoReady();
    void showAdfurikunVideo();
    void createAdfurikunNativeVideo(const std::string& appId, const AdGeometry& geometry);
    void showAdfurikunNativeVideo();
    void hideAdfurikunNativeVideo();

    // Mobvista
    void initMobvista(const std::string& appKey, const std::string& appId, const std::string& unit, int count,
                      const AdGeometry& geometry);
    void showMobvistaNativeBanner(int index);
    void hideMobvistaNativeBanner(int index);
    void changeNativePos(int index, float y);
    void preloadMobvistaNative(const std::string& /*appId*/, const std::string& /*unit*/, int /*count*/) {}

    // Mintegral
    void initMintegral(const std::string& appId, const std::string& appKey);
    void createMintegralBanner(int slot, const std::string& unit, const AdGeometry& geometry);
    void showMintegralBanner(int slot);
    void hideMintegralBanner(int slot);
    void createMintegralInterstitial(const std::string& placement, const std::string& unit, bool flag);
    bool isMintegralInterstitialReady();
    void showMintegralInterstitial(bool force);
    void createMintegralVideo(const std::string& unit);
    bool isMintegralVideoReady();
    void showMintegralVideo();

private:
    friend struct JavaEvents;

    CommonCallback commonCallback;
    AdmobNativeCallback admobNativeCallback;
    AdCallbacks interstitialCallbacks;
    AdCallbacks videoCallbacks;
};

}  // namespace tessaroune
