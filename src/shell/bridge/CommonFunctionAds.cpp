/*
 * Hands each ad operation to Java, one call for each method, and stores neither ids nor progress.
 * Most networks follow one pattern: an init, a create for each ad, then a show, often with a
 * readiness question before it. Nothing here enforces that order or remembers what was created, so
 * the caller has to keep it. Readiness questions fall back to false, so an ad counts as not ready
 * when Java cannot answer. What happens to an ad afterwards comes back through the call-backs set
 * in CommonFunctionEvents.cpp.
 */
#include "shell/bridge/CommonFunction.h"
#include "shell/bridge/JavaCall.h"

namespace tessaroune {

using bridge::ask;
using bridge::call;
using bridge::callStatic;

void CommonFunction::showDialogAds(const std::string& title, const std::string& text, const std::string& yes,
                                   const std::string& no, const std::string& link) {
    showAlert(title, text, yes, no, link);
}

// The Java name differs from this method's own. All five arguments are texts, so a swapped pair
// compiles unnoticed.
void CommonFunction::showAlert(const std::string& title, const std::string& text, const std::string& yes,
                               const std::string& no, const std::string& link) {
    call("showDialogAds", title, text, yes, no, link);
}

// Takes no network or slot, so a caller cannot pause one ad alone through it. AID has a start and
// stop pair of its own.
void CommonFunction::pauseAdsLoading() {
    call("pauseAdsLoading");
}

void CommonFunction::resumeAdsLoading() {
    call("resumeAdsLoading");
}

// Amazon

void CommonFunction::initAmazon(const std::string& appKey, bool flag) {
    call("initAmazon", appKey, flag);
}

void CommonFunction::showAmazon() {
    call("showAmazon");
}

void CommonFunction::hideAmazon() {
    call("hideAmazon");
}

void CommonFunction::showAmazonDialog() {
    call("showAmazonDialog");
}

// AdMob

void CommonFunction::initAdmob(const std::string& appId) {
    call("initAdmob", appId);
}

// The geometry is one argument here but eight floats in Java, so the Java method takes eleven
// parameters: the slot, the unit, eight floats and the flag. A change to the fields of AdGeometry
// or to their order affects every method that passes one.
void CommonFunction::createAdmobBanner(int slot, const std::string& unit, const AdGeometry& geometry,
                                       bool flag) {
    call("createAdmobBanner", slot, unit, geometry, flag);
}

// Banners are addressed by slot from here on; the unit is given only at creation.
void CommonFunction::showAdmobBanner(int slot) {
    call("showAdmobBanner", slot);
}

void CommonFunction::hideAdmobBanner(int slot) {
    call("hideAdmobBanner", slot);
}

void CommonFunction::createAdmobInterstitial(const std::string& unit, bool flag) {
    call("createAdmobInterstitial", unit, flag);
}

// Interstitials are told apart by unit, so this and the show need the same text that was given at
// creation. The video below takes no unit when it is asked for or shown.
bool CommonFunction::isAdmobInterstitialReady(const std::string& unit) {
    return ask("isAdmobInterstitialReady", false, unit);
}

// Does not ask isAdmobInterstitialReady() first, and passes the force flag on unchanged. The other
// shows that take a force flag work the same way.
void CommonFunction::showAdmobInterstitial(const std::string& unit, bool force) {
    call("showAdmobInterstitial", unit, force);
}

void CommonFunction::createAdmobVideo(const std::string& unit) {
    call("createAdmobVideo", unit);
}

bool CommonFunction::isAdmobVideoReady() {
    return ask("isAdmobVideoReady", false);
}

void CommonFunction::showAdmobVideo() {
    call("showAdmobVideo");
}

// AdGeneration

void CommonFunction::initAdGeneration() {
    call("initAdGeneration");
}

// Same layout as the AdMob banner, eleven parameters in Java, with a location text in place of the
// unit.
void CommonFunction::createAdGenerationBanner(int slot, const std::string& location,
                                              const AdGeometry& geometry, bool flag) {
    call("createAdGenerationBanner", slot, location, geometry, flag);
}

void CommonFunction::showAdGenerationBanner(int slot) {
    call("showAdGenerationBanner", slot);
}

void CommonFunction::hideAdGenerationBanner(int slot) {
    call("hideAdGenerationBanner", slot);
}

// Yomob

void CommonFunction::initYomob(const std::string& appId) {
    call("initYomob", appId);
}

void CommonFunction::createYomobVideo(const std::string& unit) {
    call("createYomobVideo", unit);
}

bool CommonFunction::isYomobVideoReady() {
    return ask("isYomobVideoReady", false);
}

void CommonFunction::showYomobVideo() {
    call("showYomobVideo");
}

// The two units are neighbouring texts, so their order matters and the compiler cannot check it.
// Neither is asked for again by the readiness question or the show.
void CommonFunction::createYomobInterstitial(const std::string& unit, const std::string& otherUnit,
                                             bool flag) {
    call("createYomobInterstitial", unit, otherUnit, flag);
}

bool CommonFunction::isYomobInterstitialReady() {
    return ask("isYomobInterstitialReady", false);
}

void CommonFunction::showYomobInterstitial(bool force) {
    call("showYomobInterstitial", force);
}

void CommonFunction::showYomobTestView(const std::string& unit) {
    call("showYomobTestView", unit);
}

// Union

void CommonFunction::initUnion(const std::string& appId) {
    call("initUnion", appId);
}

// Unlike the AdMob and AdGeneration banners it carries no flag, so Java receives ten parameters:
// the slot, the unit and eight floats.
void CommonFunction::createUnionBanner(int slot, const std::string& unit, const AdGeometry& geometry) {
    call("createUnionBanner", slot, unit, geometry);
}

void CommonFunction::showUnionBanner(int slot) {
    call("showUnionBanner", slot);
}

void CommonFunction::hideUnionBanner(int slot) {
    call("hideUnionBanner", slot);
}

void CommonFunction::createUnionInterstitial(const std::string& unit, bool flag) {
    call("createUnionInterstitial", unit, flag);
}

// A second way to create an interstitial, without the flag. The readiness question and the show
// below name neither unit nor kind, so a caller cannot choose between the two through them.
void CommonFunction::createUnionInterstitialVideo(const std::string& unit) {
    call("createUnionInterstitialVideo", unit);
}

bool CommonFunction::isUnionInterstitialReady() {
    return ask("isUnionInterstitialReady", false);
}

void CommonFunction::showUnionInterstitial(bool force) {
    call("showUnionInterstitial", force);
}

void CommonFunction::createUnionVideo(const std::string& unit) {
    call("createUnionVideo", unit);
}

bool CommonFunction::isUnionVideoReady() {
    return ask("isUnionVideoReady", false);
}

void CommonFunction::showUnionVideo() {
    call("showUnionVideo");
}

// AID

void CommonFunction::initAID(const std::string& appId) {
    call("initAID", appId);
}

void CommonFunction::startAIDLoading() {
    call("startAIDLoading");
}

void CommonFunction::stopAIDLoading() {
    call("stopAIDLoading");
}

void CommonFunction::showAIDDialog() {
    call("showAIDDialog");
}

// nend

void CommonFunction::initNend() {
    call("initNend");
}

// This plain interstitial has no readiness question, and its show names no spot. The interstitial
// video and the full board below have both.
void CommonFunction::createNendInterstitial(const std::string& key, const std::string& spot) {
    call("createNendInterstitial", key, spot);
}

void CommonFunction::showNendInterstitial() {
    call("showNendInterstitial");
}

// Takes two pairs, each a key followed by its spot, the main one before the fallback. All four are
// texts, so a wrong order compiles. Later calls name an ad by its spot alone, without the key.
void CommonFunction::createNendInterstitialVideo(const std::string& key, const std::string& spot,
                                                 const std::string& fallbackKey,
                                                 const std::string& fallbackSpot, bool flag) {
    call("createNendInterstitialVideo", key, spot, fallbackKey, fallbackSpot, flag);
}

bool CommonFunction::isNendInterstitialVideoReady(const std::string& spot) {
    return ask("isNendInterstitialVideoReady", false, spot);
}

void CommonFunction::showNendInterstitialVideo(const std::string& spot, bool force) {
    call("showNendInterstitialVideo", spot, force);
}

void CommonFunction::createNendFullBoard(const std::string& key, const std::string& spot, bool flag) {
    call("createNendFullBoard", key, spot, flag);
}

bool CommonFunction::isNendFullBoardReady(const std::string& spot) {
    return ask("isNendFullBoardReady", false, spot);
}

void CommonFunction::showNendFullBoard(const std::string& spot, bool force) {
    call("showNendFullBoard", spot, force);
}

// i-mobile

void CommonFunction::initImobile(const std::string& publisherId, const std::string& mediaId) {
    call("initImobile", publisherId, mediaId);
}

void CommonFunction::createImobile(const std::string& spot, bool flag) {
    call("createImobile", spot, flag);
}

bool CommonFunction::isImobileReady(const std::string& spot) {
    return ask("isImobileReady", false, spot);
}

void CommonFunction::showImobile(const std::string& spot, bool force) {
    call("showImobile", spot, force);
}

// Adfurikun

void CommonFunction::initAdfurikun() {
    // Carries no app id. Each create below brings its own instead.
    call("initAdfurikun");
}

void CommonFunction::createAdfurikunInterstitial(const std::string& appId, bool flag) {
    call("createAdfurikunInterstitial", appId, flag);
}

// Asked for each app id, whereas isAdfurikunVideoReady() takes none and cannot tell one video from
// another.
bool CommonFunction::isAdfurikunInterstitialReady(const std::string& appId) {
    return ask("isAdfurikunInterstitialReady", false, appId);
}

void CommonFunction::showAdfurikunInterstitial(const std::string& appId, bool force) {
    call("showAdfurikunInterstitial", appId, force);
}

void CommonFunction::createAdfurikunVideo(const std::string& appId) {
    call("createAdfurikunVideo", appId);
}

bool CommonFunction::isAdfurikunVideoReady() {
    return ask("isAdfurikunVideoReady", false);
}

void CommonFunction::showAdfurikunVideo() {
    call("showAdfurikunVideo");
}

// There is no slot, so the show and hide below cannot say which native video they mean. Java
// receives nine parameters, the app id and eight floats.
void CommonFunction::createAdfurikunNativeVideo(const std::string& appId, const AdGeometry& geometry) {
    call("createAdfurikunNativeVideo", appId, geometry);
}

void CommonFunction::showAdfurikunNativeVideo() {
    call("showAdfurikunNativeVideo");
}

void CommonFunction::hideAdfurikunNativeVideo() {
    call("hideAdfurikunNativeVideo");
}

// Mobvista

void CommonFunction::initMobvista(const std::string& appKey, const std::string& appId,
                                  const std::string& unit, int count, const AdGeometry& geometry) {
    // This network's calls go through callStatic(), unlike the others in this file. The app key
    // comes before the app id here, while initMintegral() takes them the other way round; both are
    // texts, so a mix-up compiles.
    callStatic("initMobvista", appKey, appId, unit, count, geometry);
}

void CommonFunction::showMobvistaNativeBanner(int index) {
    callStatic("showMobvistaNativeBanner", index);
}

void CommonFunction::hideMobvistaNativeBanner(int index) {
    callStatic("hideMobvistaNativeBanner", index);
}

// Passes only a new y, so neither x nor size can be changed this way. The China set-up gives tops
// measured from the top of the screen, whereas banner positions elsewhere have y growing upwards.
void CommonFunction::changeNativePos(int index, float y) {
    callStatic("changeNativePos", index, y);
}

// Mintegral

void CommonFunction::initMintegral(const std::string& appId, const std::string& appKey) {
    call("initMintegral", appId, appKey);
}

// Ten parameters in Java, as for the Union banner: the slot, the unit and eight floats, without a
// flag.
void CommonFunction::createMintegralBanner(int slot, const std::string& unit, const AdGeometry& geometry) {
    call("createMintegralBanner", slot, unit, geometry);
}

void CommonFunction::showMintegralBanner(int slot) {
    call("showMintegralBanner", slot);
}

void CommonFunction::hideMintegralBanner(int slot) {
    call("hideMintegralBanner", slot);
}

// The placement comes before the unit. Neither is needed again, since the readiness question and
// the show take no id.
void CommonFunction::createMintegralInterstitial(const std::string& placement, const std::string& unit,
                                                 bool flag) {
    call("createMintegralInterstitial", placement, unit, flag);
}

bool CommonFunction::isMintegralInterstitialReady() {
    return ask("isMintegralInterstitialReady", false);
}

void CommonFunction::showMintegralInterstitial(bool force) {
    call("showMintegralInterstitial", force);
}

void CommonFunction::createMintegralVideo(const std::string& unit) {
    call("createMintegralVideo", unit);
}

bool CommonFunction::isMintegralVideoReady() {
    return ask("isMintegralVideoReady", false);
}

void CommonFunction::showMintegralVideo() {
    call("showMintegralVideo");
}

}  // namespace tessaroune
