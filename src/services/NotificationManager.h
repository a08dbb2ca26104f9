#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace tessaroune {

/// The stored switch in front of the Java side's local notifications.
class NotificationManager : public engine::Singleton<NotificationManager> {
public:
    NotificationManager();

    void grantPermission();

    /// Returns the new state: the Java side may refuse to switch on.
    bool setNotifications(bool on);
    bool setNotification(bool on) { return setNotifications(on); }

    /// Switches off when the permission has been taken away.
    bool getNotifications();
    bool getNotification() { return getNotifications(); }

    /// Does nothing while the switch is off.
    void scheduleNotification(const std::string& text, const std::string& identifier, int minutes,
                              int seconds, bool flag, int number);
    bool isNotificationScheduled(const std::string& identifier);
    std::string getScheduledNotifications();
    void cancelNotification(const std::string& identifier);
    void cancelAllNotifications();

private:
    void store(bool on);

    bool hasPermission = false;
    bool enabled;
};

}  // namespace tessaroune
