/*
 * Passes each ad event on to the listener for that kind of ad, after updating the manager's own
 * state where the event changes it. Started events set a showing flag that show methods elsewhere
 * in the class consult, and closed or failed events clear it. Sound is paused when an ad starts
 * and resumed when it closes. The handlers go through getInstance(), so callers need no manager
 * object of their own.
 */
#include "engine/core/Log.h"
#include "services/AudioManager.h"
#include "shell/ads/AdsManager.h"

namespace tessaroune {
namespace {

// An unset listener is skipped, so events may arrive while nobody listens. Listener is deduced
// from both arguments, so the pointer and the event must name the same type.
template <class Listener>
void tell(Listener* listener, void (Listener::*event)()) {
    if (listener) (listener->*event)();
}

}  // namespace

void AdsManager::onAdsInterstitialReady() {
    tell(getInstance().interstitialListener, &AdsInterstitialListener::onAdsInterstitialReady);
}

void AdsManager::onAdsInterstitialStarted() {
    engine::log("Ads onAdsInterstitialStarted");
    getInstance().interstitialShowing = true;
    AudioManager::getInstance().pauseAll(false);
    tell(getInstance().interstitialListener, &AdsInterstitialListener::onAdsInterstitialStarted);
}

void AdsManager::onAdsInterstitialReward() {
    engine::log("Ads onAdsInterstitialReward");
    tell(getInstance().interstitialListener, &AdsInterstitialListener::onAdsInterstitialReward);
}

void AdsManager::onAdsInterstitialClosed() {
    // Cleared before the listener is told, so that showInterstitialNend called from the callback
    // is not refused.
    getInstance().interstitialShowing = false;
    AudioManager::getInstance().resumeAll(true);
    tell(getInstance().interstitialListener, &AdsInterstitialListener::onAdsInterstitialClosed);
}

void AdsManager::onAdsInterstitialFailed() {
    getInstance().interstitialShowing = false;
    tell(getInstance().interstitialListener, &AdsInterstitialListener::onAdsInterstitialFailed);
}

void AdsManager::onAdsVideoReady() {
    tell(getInstance().videoListener, &AdsVideoListener::onAdsVideoReady);
}

void AdsManager::onAdsVideoStarted() {
    getInstance().videoShowing = true;
    AudioManager::getInstance().pauseAll(false);
    tell(getInstance().videoListener, &AdsVideoListener::onAdsVideoStarted);
}

void AdsManager::onAdsVideoReward() {
    tell(getInstance().videoListener, &AdsVideoListener::onAdsVideoReward);
}

void AdsManager::onAdsVideoClosed() {
    // Cleared first here too: a listener that chains showVideoAdmob from this event passes its
    // videoShowing check.
    getInstance().videoShowing = false;
    AudioManager::getInstance().resumeAll(true);
    tell(getInstance().videoListener, &AdsVideoListener::onAdsVideoClosed);
}

void AdsManager::onAdsVideoFailed() {
    getInstance().videoShowing = false;
    tell(getInstance().videoListener, &AdsVideoListener::onAdsVideoFailed);
}

void AdsManager::onAdsClickOK() {
    // Ends the wait that showClickAd began; while this is true, showClickAd returns at once.
    getInstance().clickAdReward = false;
    tell(getInstance().clickListener, &AdsClickListener::onAdsClickOK);
}

void AdsManager::onAdsClickNG() {
    getInstance().clickAdReward = false;
    tell(getInstance().clickListener, &AdsClickListener::onAdsClickNG);
}

}  // namespace tessaroune
