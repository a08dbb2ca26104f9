/*
 * Holds an on/off switch, in memory and in the key-value store, and passes notification requests
 * on to the platform. Each later change goes through `store`, which keeps the two copies equal.
 * Scheduling and listing obey the switch, while cancelling and asking after one identifier work in
 * either state.
 */
#include "services/NotificationManager.h"

#include "engine/storage/KeyValueStore.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

/// A plain entry, not an enciphered one.
constexpr const char* switchKey = "KEY_NOTIF";

CommonFunction& platform() {
    return CommonFunction::getInstance();
}

}  // namespace

// With nothing stored yet the switch starts on. The permission is first looked at in
// `getNotifications`.
NotificationManager::NotificationManager() : enabled(engine::store().getBool(switchKey, true)) {}

void NotificationManager::grantPermission() {
    platform().grantNotificationsPermission();
}

bool NotificationManager::setNotifications(bool on) {
    // The platform is asked to register only when switching on; if it declines, the switch is
    // stored as off.
    store(on && platform().registerNotifications());
    // This tests the request, not the outcome, so a declined registration does not cancel what was
    // scheduled.
    if (!on) {
        platform().unregisterNotifications();
        platform().cancelAllNotifications();
    }
    return enabled;
}

bool NotificationManager::getNotifications() {
    hasPermission = platform().checkNotificationsPermission();
    // A permission that comes back does not switch on again; that takes `setNotifications(true)`.
    // Storing only on a change spares a flush at each query.
    if (enabled && !hasPermission) store(false);
    return enabled;
}

void NotificationManager::scheduleNotification(const std::string& text, const std::string& identifier,
                                               int minutes, int seconds, bool flag, int number) {
    if (enabled) platform().scheduleNotification(text, identifier, minutes, seconds, flag, number);
}

bool NotificationManager::isNotificationScheduled(const std::string& identifier) {
    return platform().isNotificationScheduled(identifier);
}

std::string NotificationManager::getScheduledNotifications() {
    if (!enabled) return "NotificationManager: Notifications is OFF or no permission.";
    return platform().getScheduledNotifications();
}

void NotificationManager::cancelNotification(const std::string& identifier) {
    platform().cancelNotification(identifier);
}

void NotificationManager::cancelAllNotifications() {
    platform().cancelAllNotifications();
}

void NotificationManager::store(bool on) {
    enabled = on;
    engine::store().setBool(switchKey, on);
    engine::store().flush();
}

}  // namespace tessaroune
