#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

CommonFunction& bridge() {
    return CommonFunction::getInstance();
}

}  // namespace

// AdMob

void AdsManager::initAdmob(Text appId) {
    bridge().initAdmob(appId);
}

void AdsManager::createInterstitialAdmob(Text unit, bool flag) {
    bridge().createAdmobInterstitial(unit, flag);
}

bool AdsManager::isInterstitialAdmobReady(Text unit) {
    return bridge().isAdmobInterstitialReady(unit);
}

void AdsManager::showInterstitialAdmob(Text unit, bool force) {
    if (mayShowInterstitial(force)) bridge().showAdmobInterstitial(unit, force);
}

void AdsManager::createVideoAdmob(Text unit) {
    bridge().createAdmobVideo(unit);
}

bool AdsManager::isVideoAdmobReady() {
    return bridge().isAdmobVideoReady();
}

void AdsManager::showVideoAdmob() {
    if (!videoShowing) bridge().showAdmobVideo();
}

void AdsManager::createNativeAdmob() {
    bridge().createAdmobNative();
}

// AdGeneration

void AdsManager::initAdGeneration() {
    bridge().initAdGeneration();
}

// i-mobile

void AdsManager::initImobile(Text publisherId, Text mediaId) {
    bridge().initImobile(publisherId, mediaId);
}

void AdsManager::createInterstitialImobile(Text spot, bool flag) {
    bridge().createImobile(spot, flag);
}

bool AdsManager::isInterstitialImobileReady(Text spot) {
    return bridge().isImobileReady(spot);
}

void AdsManager::showInterstitialImobile(Text spot, bool force) {
    if (mayShowInterstitial(force)) bridge().showImobile(spot, force);
}

// Adfurikun

void AdsManager::initAdfurikun() {
    bridge().initAdfurikun();
}

void AdsManager::createVideoAdfurikun(Text appId) {
    bridge().createAdfurikunVideo(appId);
}

void AdsManager::initVideoAdfurikun(Text appId) {
    initAdfurikun();
    createVideoAdfurikun(appId);
}

bool AdsManager::isVideoAdfurikunReady() {
    return bridge().isAdfurikunVideoReady();
}

void AdsManager::showVideoAdfurikun() {
    if (!videoShowing) bridge().showAdfurikunVideo();
}

void AdsManager::createInterstitialAdfurikun(Text id, bool flag) {
    bridge().createAdfurikunInterstitial(id, flag);
}

bool AdsManager::isInterstitialAdfurikunReady(Text id) {
    return bridge().isAdfurikunInterstitialReady(id);
}

void AdsManager::showInterstitialAdfurikun(Text id, bool force) {
    if (mayShowInterstitial(force)) bridge().showAdfurikunInterstitial(id, force);
}

void AdsManager::createVideoAdfurikunNative(Text id, const AdGeometry& geometry) {
    bridge().createAdfurikunNativeVideo(id, geometry);
}

void AdsManager::showVideoAdfurikunNative() {
    bridge().showAdfurikunNativeVideo();
}

void AdsManager::hideVideoAdfurikunNative() {
    bridge().hideAdfurikunNativeVideo();
}

// nend

void AdsManager::initNend() {
    bridge().initNend();
}

void AdsManager::createInterstitialNend(Text apiKey, Text spot) {
    bridge().createNendInterstitial(apiKey, spot);
}

void AdsManager::showInterstitialNend() {
    if (!interstitialShowing) bridge().showNendInterstitial();
}

void AdsManager::createInterstitialVideoNend(Text apiKey, Text spot, Text fallbackKey, Text fallbackSpot,
                                             bool flag) {
    bridge().createNendInterstitialVideo(apiKey, spot, fallbackKey, fallbackSpot, flag);
}

bool AdsManager::isInterstitialVideoNendReady(Text spot) {
    return bridge().isNendInterstitialVideoReady(spot);
}

void AdsManager::showInterstitialVideoNend(Text spot, bool force) {
    if (mayShowInterstitial(force)) bridge().showNendInterstitialVideo(spot, force);
}

void AdsManager::createFullBoardNend(Text apiKey, Text spot, bool flag) {
    bridge().createNendFullBoard(apiKey, spot, flag);
}

bool AdsManager::isFullBoardNendReady(Text spot) {
    return bridge().isNendFullBoardReady(spot);
}

void AdsManager::showFullBoardNend(Text spot, bool force) {
    if (mayShowInterstitial(force)) bridge().showNendFullBoard(spot, force);
}

// Yomob

void AdsManager::initYomob(Text appId) {
    bridge().initYomob(appId);
}

void AdsManager::createVideoYomob(Text id) {
    bridge().createYomobVideo(id);
}

bool AdsManager::isVideoYomobReady() {
    return bridge().isYomobVideoReady();
}

void AdsManager::showVideoYomob() {
    bridge().showYomobVideo();
}

void AdsManager::createInterstitialYomob(Text unit, Text otherUnit, bool flag) {
    bridge().createYomobInterstitial(unit, otherUnit, flag);
}

bool AdsManager::isInterstitialYomobReady() {
    return bridge().isYomobInterstitialReady();
}

void AdsManager::showInterstitialYomob(bool force) {
    bridge().showYomobInterstitial(force);
}

// Union

void AdsManager::initUnion(Text appId) {
    bridge().initUnion(appId);
}

void AdsManager::createInterstitialUnion(Text slot, bool flag) {
    bridge().createUnionInterstitial(slot, flag);
}

void AdsManager::createInterstitialVideoUnion(Text slot) {
    bridge().createUnionInterstitialVideo(slot);
}

void AdsManager::createVideoUnion(Text slot) {
    bridge().createUnionVideo(slot);
}

bool AdsManager::isInterstitialUnionReady() {
    return bridge().isUnionInterstitialReady();
}

bool AdsManager::isVideoUnionReady() {
    return bridge().isUnionVideoReady();
}

void AdsManager::showInterstitialUnion(bool force) {
    if (mayShowInterstitial(force)) bridge().showUnionInterstitial(force);
}

void AdsManager::showVideoUnion() {
    bridge().showUnionVideo();
}

// Mintegral

void AdsManager::initMintegral(Text appId, Text appKey) {
    bridge().initMintegral(appId, appKey);
}

void AdsManager::createInterstitialMintegral(Text placement, Text unit, bool flag) {
    bridge().createMintegralInterstitial(placement, unit, flag);
}

bool AdsManager::isInterstitialMintegralReady() {
    return bridge().isMintegralInterstitialReady();
}

void AdsManager::showInterstitialMintegral(bool force) {
    if (mayShowInterstitial(force)) bridge().showMintegralInterstitial(force);
}

void AdsManager::createVideoMintegral(Text id) {
    bridge().createMintegralVideo(id);
}

bool AdsManager::isVideoMintegralReady() {
    return bridge().isMintegralVideoReady();
}

void AdsManager::showVideoMintegral() {
    if (!videoShowing) bridge().showMintegralVideo();
}

// The dialog ad

void AdsManager::initOtherAID(Text appId) {
    bridge().initAID(appId);
}

void AdsManager::showOtherAID() {
    bridge().showAIDDialog();
}

}  // namespace tessaroune
