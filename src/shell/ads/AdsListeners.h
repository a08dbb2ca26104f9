#pragma once

namespace tessaroune {

class AdsInterstitialListener {
public:
    virtual ~AdsInterstitialListener() = default;

    virtual void onAdsInterstitialReady() = 0;
    virtual void onAdsInterstitialStarted() = 0;
    virtual void onAdsInterstitialReward() = 0;
    virtual void onAdsInterstitialClosed() = 0;
    virtual void onAdsInterstitialFailed() = 0;
};

class AdsVideoListener {
public:
    virtual ~AdsVideoListener() = default;

    virtual void onAdsVideoReady() = 0;
    virtual void onAdsVideoStarted() = 0;
    virtual void onAdsVideoReward() = 0;
    virtual void onAdsVideoClosed() = 0;
    virtual void onAdsVideoFailed() = 0;
};

/// Hears whether a click-reward ad has granted its reward.
class AdsClickListener {
public:
    virtual ~AdsClickListener() = default;

    virtual void onAdsClickOK() = 0;
    virtual void onAdsClickNG() = 0;
};

}  // namespace tessaroune
