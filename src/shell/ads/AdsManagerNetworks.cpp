/*
 * Forwards the manager's calls for the separate ad networks to the platform bridge,
 * CommonFunction, and keeps no network state here. For a typical network the path is init, then
 * create, then a ready query, then show. Several show methods first check that the ad may appear,
 * either through mayShowInterstitial or through the showing flags. Those flags are not set here:
 * the started, closed and failed events change them when the platform reports back. Show methods
 * return nothing, so the outcome reaches callers through those events.
 */
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

// Looks the bridge up on each call, so no reference to it is kept between calls.
CommonFunction& platform() {
    return CommonFunction::getInstance();
}

}  // namespace

// AdMob

void AdsManager::initAdmob(Text appId) {
    platform().initAdmob(appId);
}

void AdsManager::createInterstitialAdmob(Text unit, bool flag) {
    platform().createAdmobInterstitial(unit, flag);
}

// The answer is for the given unit, so pass the same one that was given to createInterstitialAdmob
// and will be given to showInterstitialAdmob.
bool AdsManager::isInterstitialAdmobReady(Text unit) {
    return platform().isAdmobInterstitialReady(unit);
}

void AdsManager::showInterstitialAdmob(Text unit, bool force) {
    // When mayShowInterstitial refuses, the bridge is not called and the caller is not told. The
    // force value is used twice: for this check and again by the bridge, so both must get the same
    // one.
    if (mayShowInterstitial(force)) platform().showAdmobInterstitial(unit, force);
}

void AdsManager::createVideoAdmob(Text unit) {
    platform().createAdmobVideo(unit);
}

// Takes no unit, unlike the interstitial query, so the answer cannot tell apart videos created for
// different units.
bool AdsManager::isVideoAdmobReady() {
    return platform().isAdmobVideoReady();
}

void AdsManager::showVideoAdmob() {
    // Drops the request while a video is on screen. The flag turns true when onAdsVideoStarted
    // arrives, not when this method is called, and it is shared by the networks: a running
    // Adfurikun video that has reported its start holds back an AdMob one as well.
    if (!videoShowing) platform().showAdmobVideo();
}

void AdsManager::createNativeAdmob() {
    platform().createAdmobNative();
}

// AdGeneration

void AdsManager::initAdGeneration() {
    platform().initAdGeneration();
}

// i-mobile

void AdsManager::initImobile(Text publisherId, Text mediaId) {
    platform().initImobile(publisherId, mediaId);
}

void AdsManager::createInterstitialImobile(Text spot, bool flag) {
    platform().createImobile(spot, flag);
}

bool AdsManager::isInterstitialImobileReady(Text spot) {
    return platform().isImobileReady(spot);
}

void AdsManager::showInterstitialImobile(Text spot, bool force) {
    if (mayShowInterstitial(force)) platform().showImobile(spot, force);
}

// Adfurikun

void AdsManager::initAdfurikun() {
    platform().initAdfurikun();
}

void AdsManager::createVideoAdfurikun(Text appId) {
    platform().createAdfurikunVideo(appId);
}

// Joins the two steps in the order they depend on: the network is initialised before a video is
// created for it. A caller that uses this need not call initAdfurikun itself.
void AdsManager::initVideoAdfurikun(Text appId) {
    initAdfurikun();
    createVideoAdfurikun(appId);
}

bool AdsManager::isVideoAdfurikunReady() {
    return platform().isAdfurikunVideoReady();
}

void AdsManager::showVideoAdfurikun() {
    if (!videoShowing) platform().showAdfurikunVideo();
}

void AdsManager::createInterstitialAdfurikun(Text id, bool flag) {
    platform().createAdfurikunInterstitial(id, flag);
}

bool AdsManager::isInterstitialAdfurikunReady(Text id) {
    return platform().isAdfurikunInterstitialReady(id);
}

void AdsManager::showInterstitialAdfurikun(Text id, bool force) {
    if (mayShowInterstitial(force)) platform().showAdfurikunInterstitial(id, force);
}

// The native video gets its geometry here, at creation; the show and hide calls below take no
// arguments and leave videoShowing alone.
void AdsManager::createVideoAdfurikunNative(Text id, const AdGeometry& geometry) {
    platform().createAdfurikunNativeVideo(id, geometry);
}

void AdsManager::showVideoAdfurikunNative() {
    platform().showAdfurikunNativeVideo();
}

void AdsManager::hideVideoAdfurikunNative() {
    platform().hideAdfurikunNativeVideo();
}

// nend

void AdsManager::initNend() {
    platform().initNend();
}

void AdsManager::createInterstitialNend(Text apiKey, Text spot) {
    platform().createNendInterstitial(apiKey, spot);
}

void AdsManager::showInterstitialNend() {
    // There is no force argument to pass to mayShowInterstitial, so the flag is tested directly:
    // an interstitial that has started and not yet closed or failed blocks this one.
    if (!interstitialShowing) platform().showNendInterstitial();
}

// The arguments are two pairs, each an API key followed by its spot. All four have the same type,
// so a swapped key and spot would still compile.
void AdsManager::createInterstitialVideoNend(Text apiKey, Text spot, Text fallbackKey, Text fallbackSpot,
                                             bool flag) {
    platform().createNendInterstitialVideo(apiKey, spot, fallbackKey, fallbackSpot, flag);
}

bool AdsManager::isInterstitialVideoNendReady(Text spot) {
    return platform().isNendInterstitialVideoReady(spot);
}

void AdsManager::showInterstitialVideoNend(Text spot, bool force) {
    // Uses the interstitial check, not videoShowing: although this is a video, the manager counts
    // it among the interstitials.
    if (mayShowInterstitial(force)) platform().showNendInterstitialVideo(spot, force);
}

void AdsManager::createFullBoardNend(Text apiKey, Text spot, bool flag) {
    platform().createNendFullBoard(apiKey, spot, flag);
}

bool AdsManager::isFullBoardNendReady(Text spot) {
    return platform().isNendFullBoardReady(spot);
}

void AdsManager::showFullBoardNend(Text spot, bool force) {
    if (mayShowInterstitial(force)) platform().showNendFullBoard(spot, force);
}

// Yomob

void AdsManager::initYomob(Text appId) {
    platform().initYomob(appId);
}

void AdsManager::createVideoYomob(Text id) {
    platform().createYomobVideo(id);
}

bool AdsManager::isVideoYomobReady() {
    return platform().isYomobVideoReady();
}

void AdsManager::showVideoYomob() {
    platform().showYomobVideo();
}

void AdsManager::createInterstitialYomob(Text unit, Text otherUnit, bool flag) {
    platform().createYomobInterstitial(unit, otherUnit, flag);
}

bool AdsManager::isInterstitialYomobReady() {
    return platform().isYomobInterstitialReady();
}

void AdsManager::showInterstitialYomob(bool force) {
    platform().showYomobInterstitial(force);
}

// Union

void AdsManager::initUnion(Text appId) {
    platform().initUnion(appId);
}

void AdsManager::createInterstitialUnion(Text slot, bool flag) {
    platform().createUnionInterstitial(slot, flag);
}

void AdsManager::createInterstitialVideoUnion(Text slot) {
    platform().createUnionInterstitialVideo(slot);
}

void AdsManager::createVideoUnion(Text slot) {
    platform().createUnionVideo(slot);
}

bool AdsManager::isInterstitialUnionReady() {
    return platform().isUnionInterstitialReady();
}

bool AdsManager::isVideoUnionReady() {
    return platform().isUnionVideoReady();
}

void AdsManager::showInterstitialUnion(bool force) {
    if (mayShowInterstitial(force)) platform().showUnionInterstitial(force);
}

void AdsManager::showVideoUnion() {
    platform().showUnionVideo();
}

// Mintegral

void AdsManager::initMintegral(Text appId, Text appKey) {
    platform().initMintegral(appId, appKey);
}

// Both the placement and the unit are needed at creation, in this order, while the ready and show
// calls name neither.
void AdsManager::createInterstitialMintegral(Text placement, Text unit, bool flag) {
    platform().createMintegralInterstitial(placement, unit, flag);
}

bool AdsManager::isInterstitialMintegralReady() {
    return platform().isMintegralInterstitialReady();
}

void AdsManager::showInterstitialMintegral(bool force) {
    if (mayShowInterstitial(force)) platform().showMintegralInterstitial(force);
}

void AdsManager::createVideoMintegral(Text id) {
    platform().createMintegralVideo(id);
}

bool AdsManager::isVideoMintegralReady() {
    return platform().isMintegralVideoReady();
}

void AdsManager::showVideoMintegral() {
    // Shares videoShowing with the AdMob and Adfurikun videos, so a request made during one of
    // those is dropped and not queued.
    if (!videoShowing) platform().showMintegralVideo();
}

// The dialog ad

void AdsManager::initOtherAID(Text appId) {
    platform().initAID(appId);
}

void AdsManager::showOtherAID() {
    platform().showAIDDialog();
}

}  // namespace tessaroune
