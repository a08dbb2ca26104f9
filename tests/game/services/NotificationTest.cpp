#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "services/NotificationManager.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using testing::ElementsAre;

struct NotificationSwitch : testing::Test, GameFixture {
    NotificationSwitch() {
        java();
        startStage();
    }
    static NotificationManager& notifications() { return NotificationManager::getInstance(); }
    static void schedule(const std::string& id) {
        notifications().scheduleNotification("Hello", id, 60, 0, false, 0);
    }
};

TEST_F(NotificationSwitch, SchedulesOnlyWhileOnAndRemembersBeingOff) {
    for (const char* id : {"a", "b", "c", "a"}) schedule(id);
    notifications().cancelNotification("b");
    EXPECT_EQ(notifications().getScheduledNotifications(), "c,a");
    EXPECT_TRUE(notifications().isNotificationScheduled("a"));

    java().clearCalls();
    EXPECT_FALSE(notifications().setNotifications(false));
    startStage();
    schedule("d");
    EXPECT_EQ(notifications().getScheduledNotifications(),
              "NotificationManager: Notifications is OFF or no permission.");
    notifications().cancelAllNotifications();
    EXPECT_THAT(java().calls(), ElementsAre("unregisterNotifications()", "cancelAllNotifications()",
                                            "cancelAllNotifications()"));
    EXPECT_FALSE(notifications().isNotificationScheduled("a"));

    EXPECT_TRUE(notifications().setNotifications(true));
    schedule("d");
    EXPECT_EQ(notifications().getScheduledNotifications(), "d");
}

TEST_F(NotificationSwitch, GoesOffWhenTheJavaSideRefuses) {
    EXPECT_TRUE(notifications().getNotifications());
    java().answer("checkNotificationsPermission", "false");
    EXPECT_FALSE(notifications().getNotifications());
    EXPECT_FALSE(engine::store().getBool("KEY_NOTIF", true));

    java().answer("registerNotifications", "false");
    EXPECT_FALSE(notifications().setNotifications(true));
    EXPECT_FALSE(engine::store().getBool("KEY_NOTIF", true));
}

}  // namespace
}  // namespace tessaroune
