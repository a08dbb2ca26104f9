package com.quillmoor.gameengine;

/**
 * The game's Java side on a desktop. Native code calls these methods by name and descriptor, all on the
 * game's main thread.
 *
 * <p>The launch waits for this class, so what the launch calls starts no thread and uses no lambda.
 */
public final class CommonFunction {
    private static CommonFunction instance;

    private final Reminders reminders = new Reminders();
    private Mail share = new Mail("", "", "", "");
    private boolean appSession;

    private CommonFunction() {}

    public static CommonFunction getInstance() {
        if (instance == null) instance = new CommonFunction();
        return instance;
    }

    // Events. Any thread may raise them.

    static native void onCommonCallback(String key, String value);

    static native void onAdsInterstitialReady();
    static native void onAdsInterstitialStarted();
    static native void onAdsInterstitialReward();
    static native void onAdsInterstitialClosed();
    static native void onAdsInterstitialFailed();

    static native void onAdsVideoReady();
    static native void onAdsVideoStarted();
    static native void onAdsVideoReward();
    static native void onAdsVideoClosed();
    static native void onAdsVideoFailed();

    // The device and the release

    public void setAppSession(boolean lasting) { appSession = lasting; }
    public boolean getAppSession() { return appSession; }

    public String getPackageName() { return "com.quillmoor.tessaroune"; }
    public String getPackageVersion() { return System.getProperty("tessaroune.version", ""); }
    public boolean isChinaRelease() { return Boolean.getBoolean("tessaroune.chinaRelease"); }
    public boolean isTablet() { return Boolean.getBoolean("tessaroune.tablet"); }
    public String getOSVersion() { return System.getProperty("os.version"); }
    public String getModelName() { return Desktop.modelName(); }
    public boolean isGoogleApiAvailable() { return false; }

    /** Unix seconds. */
    public long getCurrentTime() { return System.currentTimeMillis() / 1000; }

    // Nothing loads for long enough to need an indicator.
    public void initLoadingIndicator() {}
    public void showLoadingIndicator(String text) {}
    public void hideLoadingIndicator() {}

    // Other apps. Those that the game asks for are phone apps.

    public boolean isAppInstalled(String packageId) { return false; }
    public void openOtherApp(String packageId) {}
    public static void showWebSite(String address) { Desktop.browse(address); }

    // Local notifications. A desktop asks for no permission.

    public boolean checkNotificationsPermission() { return true; }
    public boolean registerNotifications() { return true; }
    public void unregisterNotifications() {}

    public void scheduleNotification(String text, String identifier, int minutes, int seconds, boolean flag,
            int number) {
        reminders.schedule(identifier, text, minutes * 60L + seconds);
    }

    public boolean isNotificationScheduled(String identifier) { return reminders.isScheduled(identifier); }
    public String getScheduledNotifications() { return reminders.identifiers(); }
    public void cancelNotification(String identifier) { reminders.cancel(identifier); }
    public void cancelAllNotifications() { reminders.cancelAll(); }

    // Sharing, by mail

    public void initGameShare() {}

    public void setGameShareInfo(String text, String link, String hashtag, String pictureName) {
        String picture = System.getProperty("tessaroune.pictures") + "/" + pictureName;
        share = new Mail("", Desktop.APP_NAME, String.join("\n", text, link, hashtag), picture);
    }

    public void setGameShareInfo(String title, String text, String link, String picturePath, int number) {
        share = new Mail("", title, String.join("\n", text, link), picturePath);
    }

    public void showGameShare() {
        share.compose(opened -> onCommonCallback("GameShare", opened ? "1" : "0"));
    }

    public void showGameShareMail(String address, String subject, String body) {
        new Mail(address, subject, body, "").compose(opened -> {});
    }

    // Ads. There is no ad network: banners and interstitials show nothing, and a rewarded video is always
    // ready and pays out at once.

    /** The game has gone to the background, which also ends the session. */
    public void pauseAdsLoading() { appSession = false; }
    public void resumeAdsLoading() {}
    public void showDialogAds(String title, String text, String yes, String no, String link) {}

    /** Raises the events on a thread of their own, as a network would. Waiting keeps two videos apart. */
    private static void playVideo() {
        Thread video = new Thread(() -> {
            onAdsVideoStarted();
            onAdsVideoReward();
            onAdsVideoClosed();
        }, "video");
        video.start();
        try {
            video.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    // Amazon
    public void initAmazon(String appKey, boolean flag) {}
    public void showAmazon() {}
    public void hideAmazon() {}
    public void showAmazonDialog() {}

    // AdMob
    public void initAdmob(String appId) {}
    public void createAdmobBanner(int slot, String unit, float x, float y, float width, float height,
            float screenWidth, float screenHeight, float frameWidth, float frameHeight, boolean flag) {}
    public void showAdmobBanner(int slot) {}
    public void hideAdmobBanner(int slot) {}
    public void createAdmobInterstitial(String unit, boolean flag) {}
    public boolean isAdmobInterstitialReady(String unit) { return false; }
    public void showAdmobInterstitial(String unit, boolean force) {}
    public void createAdmobVideo(String unit) {}
    public boolean isAdmobVideoReady() { return true; }
    public void showAdmobVideo() { playVideo(); }

    // AdGeneration
    public void initAdGeneration() {}
    public void createAdGenerationBanner(int slot, String location, float x, float y, float width,
            float height, float screenWidth, float screenHeight, float frameWidth, float frameHeight,
            boolean flag) {}
    public void showAdGenerationBanner(int slot) {}
    public void hideAdGenerationBanner(int slot) {}

    // Yomob
    public void initYomob(String appId) {}
    public void createYomobVideo(String unit) {}
    public boolean isYomobVideoReady() { return true; }
    public void showYomobVideo() { playVideo(); }
    public void createYomobInterstitial(String unit, String otherUnit, boolean flag) {}
    public boolean isYomobInterstitialReady() { return false; }
    public void showYomobInterstitial(boolean force) {}
    public void showYomobTestView(String unit) {}

    // Union
    public void initUnion(String appId) {}
    public void createUnionBanner(int slot, String unit, float x, float y, float width, float height,
            float screenWidth, float screenHeight, float frameWidth, float frameHeight) {}
    public void showUnionBanner(int slot) {}
    public void hideUnionBanner(int slot) {}
    public void createUnionInterstitial(String unit, boolean flag) {}
    public void createUnionInterstitialVideo(String unit) {}
    public boolean isUnionInterstitialReady() { return false; }
    public void showUnionInterstitial(boolean force) {}
    public void createUnionVideo(String unit) {}
    public boolean isUnionVideoReady() { return true; }
    public void showUnionVideo() { playVideo(); }

    // AID
    public void initAID(String appId) {}
    public void startAIDLoading() {}
    public void stopAIDLoading() {}
    public void showAIDDialog() {}

    // nend
    public void initNend() {}
    public void createNendInterstitial(String key, String spot) {}
    public void showNendInterstitial() {}
    public void createNendInterstitialVideo(String key, String spot, String fallbackKey, String fallbackSpot,
            boolean flag) {}
    public boolean isNendInterstitialVideoReady(String spot) { return false; }
    public void showNendInterstitialVideo(String spot, boolean force) {}
    public void createNendFullBoard(String key, String spot, boolean flag) {}
    public boolean isNendFullBoardReady(String spot) { return false; }
    public void showNendFullBoard(String spot, boolean force) {}

    // i-mobile
    public void initImobile(String publisherId, String mediaId) {}
    public void createImobile(String spot, boolean flag) {}
    public boolean isImobileReady(String spot) { return false; }
    public void showImobile(String spot, boolean force) {}

    // Adfurikun
    public void initAdfurikun() {}
    public void createAdfurikunInterstitial(String appId, boolean flag) {}
    public boolean isAdfurikunInterstitialReady(String appId) { return false; }
    public void showAdfurikunInterstitial(String appId, boolean force) {}
    public void createAdfurikunVideo(String appId) {}
    public boolean isAdfurikunVideoReady() { return true; }
    public void showAdfurikunVideo() { playVideo(); }
    public void createAdfurikunNativeVideo(String appId, float x, float y, float width, float height,
            float screenWidth, float screenHeight, float frameWidth, float frameHeight) {}
    public void showAdfurikunNativeVideo() {}
    public void hideAdfurikunNativeVideo() {}

    // Mobvista
    public static void initMobvista(String appKey, String appId, String unit, int count, float x, float y,
            float width, float height, float screenWidth, float screenHeight, float frameWidth,
            float frameHeight) {}
    public static void showMobvistaNativeBanner(int index) {}
    public static void hideMobvistaNativeBanner(int index) {}
    public static void changeNativePos(int index, float y) {}

    // Mintegral
    public void initMintegral(String appId, String appKey) {}
    public void createMintegralBanner(int slot, String unit, float x, float y, float width, float height,
            float screenWidth, float screenHeight, float frameWidth, float frameHeight) {}
    public void showMintegralBanner(int slot) {}
    public void hideMintegralBanner(int slot) {}
    public void createMintegralInterstitial(String placement, String unit, boolean flag) {}
    public boolean isMintegralInterstitialReady() { return false; }
    public void showMintegralInterstitial(boolean force) {}
    public void createMintegralVideo(String unit) {}
    public boolean isMintegralVideoReady() { return true; }
    public void showMintegralVideo() { playVideo(); }
}
