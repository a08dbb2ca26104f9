/*
 * Declares the interfaces through which game code hears of full-screen and click-reward ads. The
 * destructors are protected and not virtual, so nobody can delete a listener through them: the ads
 * manager only borrows the pointer, and an implementer has to unregister before it goes.
 */
#pragma once

namespace tessaroune {

class AdsInterstitialListener {
public:
    // Can arrive from within `setAdsInterstitialListener` itself, when an ad is already waiting.
    virtual void onAdsInterstitialReady() = 0;
    virtual void onAdsInterstitialStarted() = 0;
    virtual void onAdsInterstitialReward() = 0;
    virtual void onAdsInterstitialClosed() = 0;
    virtual void onAdsInterstitialFailed() = 0;

protected:
    ~AdsInterstitialListener() = default;
};

class AdsVideoListener {
public:
    virtual void onAdsVideoReady() = 0;
    virtual void onAdsVideoStarted() = 0;
    virtual void onAdsVideoReward() = 0;
    virtual void onAdsVideoClosed() = 0;
    virtual void onAdsVideoFailed() = 0;

protected:
    ~AdsVideoListener() = default;
};

/// Hears whether a click-reward ad has granted its reward.
class AdsClickListener {
public:
    virtual void onAdsClickOK() = 0;
    virtual void onAdsClickNG() = 0;

protected:
    ~AdsClickListener() = default;
};

}  // namespace tessaroune
