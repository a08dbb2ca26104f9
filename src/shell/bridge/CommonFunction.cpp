/*
 * Passes questions and orders about the device, other apps, notifications and sharing on to Java,
 * and keeps no state of its own. Orders go out through call() or callStatic(); questions go
 * through ask(), whose second argument is the answer to give when Java supplies none. Method names
 * travel as text, so the compiler does not notice when one no longer matches the Java class.
 */
#include "shell/bridge/CommonFunction.h"

#include "shell/bridge/JavaCall.h"

namespace tessaroune {

using bridge::ask;
using bridge::call;
using bridge::callStatic;

// The device and the release

void CommonFunction::setAppSession(bool lasting) {
    call("setAppSession", lasting);
}

bool CommonFunction::getAppSession() {
    return ask("getAppSession", false);
}

std::string CommonFunction::getPackageName() {
    return ask("getPackageName", std::string());
}

std::string CommonFunction::getPackageVersion() {
    return ask("getPackageVersion", std::string());
}

std::string CommonFunction::getOSVersion() {
    return ask("getOSVersion", std::string());
}

std::string CommonFunction::getModelName() {
    return ask("getModelName", std::string());
}

int CommonFunction::getRegion() {
    // Works from the engine's device data without asking Java. The comparison is exact, so an
    // empty or lower-case region counts as elsewhere and gives 2.
    const std::string& region = engine::device().region;
    if (region == "JP") return 0;
    return region == "CN" ? 1 : 2;
}

std::int64_t CommonFunction::getCurrentTime() {
    // The fallback is a 64-bit zero like the return type, because Unix seconds outgrow a signed
    // 32-bit int in 2038.
    return ask("getCurrentTime", std::int64_t{0});
}

bool CommonFunction::isTablet() {
    return ask("isTablet", false);
}

bool CommonFunction::isGoogleApiAvailable() {
    return ask("isGoogleApiAvailable", false);
}

bool CommonFunction::isChinaRelease() {
    // Independent of getRegion(): this asks about the release, the other about the device, so the
    // two can disagree.
    return ask("isChinaRelease", false);
}

void CommonFunction::initLoadingIndicator() {
    call("initLoadingIndicator");
}

void CommonFunction::showLoadingIndicator(const std::string& text) {
    call("showLoadingIndicator", text);
}

void CommonFunction::hideLoadingIndicator() {
    call("hideLoadingIndicator");
}

// Other apps

bool CommonFunction::isAppInstalled(const std::string& packageId) {
    return ask("isAppInstalled", false, packageId);
}

void CommonFunction::openOtherApp(const std::string& packageId) {
    call("openOtherApp", packageId);
}

void CommonFunction::showWebSite(const std::string& address) {
    callStatic("showWebSite", address);
}

// Local notifications

bool CommonFunction::checkNotificationsPermission() {
    // A true may be only the fallback, so it does not prove that permission was given; a false is
    // Java's own answer.
    return ask("checkNotificationsPermission", true);
}

bool CommonFunction::registerNotifications() {
    return ask("registerNotifications", true);
}

void CommonFunction::unregisterNotifications() {
    call("unregisterNotifications");
}

void CommonFunction::scheduleNotification(const std::string& text, const std::string& identifier, int minutes,
                                          int seconds, bool flag, int number) {
    // Minutes and seconds go out as two separate numbers, neither converted nor checked here. The
    // identifier is what isNotificationScheduled() and cancelNotification() later take.
    call("scheduleNotification", text, identifier, minutes, seconds, flag, number);
}

bool CommonFunction::isNotificationScheduled(const std::string& identifier) {
    return ask("isNotificationScheduled", false, identifier);
}

std::string CommonFunction::getScheduledNotifications() {
    return ask("getScheduledNotifications", std::string());
}

void CommonFunction::cancelNotification(const std::string& identifier) {
    call("cancelNotification", identifier);
}

void CommonFunction::cancelAllNotifications() {
    call("cancelAllNotifications");
}

// Sharing

void CommonFunction::initGameShare() {
    call("initGameShare");
}

void CommonFunction::setGameShareInfo(const std::string& text, const std::string& link,
                                      const std::string& hashtag, const std::string& pictureName) {
    call("setGameShareInfo", text, link, hashtag, pictureName);
}

// Shares its Java name with the overload above and differs by the title in front and the number at
// the end. Without the number, four texts select the other overload, which would take the title as
// the text.
void CommonFunction::setGameShareInfo(const std::string& title, const std::string& text,
                                      const std::string& link, const std::string& picturePath, int number) {
    call("setGameShareInfo", title, text, link, picturePath, number);
}

void CommonFunction::showGameShare() {
    call("showGameShare");
}

void CommonFunction::showGameShareMail(const std::string& address, const std::string& subject,
                                       const std::string& body) {
    call("showGameShareMail", address, subject, body);
}

}  // namespace tessaroune
