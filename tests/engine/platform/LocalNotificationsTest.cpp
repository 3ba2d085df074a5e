// The in-memory notification center: channels, refused requests, delivery of
// one-shot and repeating notifications, the three cancels, and a tap that
// becomes the opening intent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

NotificationChannel Channel(std::string id, std::string name = {}) {
    NotificationChannel channel;
    channel.id = std::move(id);
    channel.name = std::move(name);
    return channel;
}

class LocalNotificationsTest : public EngineFixture {
protected:
    // The base fixture is constructed before this member, so the engine's instance exists by the
    // time it is dereferenced. The "main" channel gives every test one valid target.
    LocalNotificationsTest() : center(*LocalNotifications::Instance()) {
        center.RegisterNotificationChannel(Channel("main", "Main"));
    }

    Notification At(DateTime time, std::string title, double repeatHours = 0) {
        Notification n;
        n.title = std::move(title);
        n.fireTime = time;
        // Built from n.title, because the parameter title has already been moved from.
        n.intentData = n.title + "_payload";
        // Zero leaves the interval unset, which makes a one-shot; a negative value passes through,
        // so a test can ask for an invalid one.
        if (repeatHours != 0) n.repeatInterval = TimeSpan::FromHours(repeatHours);
        return n;
    }

    LocalNotifications& center;
    // A fixed time: tests say what time it is through DeliverDue, so the real clock doesn't
    // matter.
    const DateTime t0 = DateTime::FromParts(2026, 5, 1, 10);
};

TEST_F(LocalNotificationsTest, ChannelsAreAddedOrUpdatedAndUnknownOnesRefused) {
    // The same id again replaces the name and adds no second entry, while the empty id below is
    // refused.
    center.RegisterNotificationChannel(Channel("main", "Renamed"));
    center.RegisterNotificationChannel(Channel(""));
    ASSERT_EQ(center.channels().size(), 1u);
    EXPECT_EQ(center.GetNotificationChannel("main").name, "Renamed");
    EXPECT_TRUE(center.GetNotificationChannel("other").id.empty());

    EXPECT_EQ(center.SendNotification(At(t0, "A"), "other"), -1);
    EXPECT_EQ(center.SendNotification(At(t0, "B", -1), "main"), -1);
    EXPECT_TRUE(center.scheduled().empty());
    // One error each for the empty channel id, the unknown channel and the negative interval.
    // Looking up "other" logs nothing.
    EXPECT_EQ(log().Count(LogLevel::Error), 3u);
}

TEST_F(LocalNotificationsTest, AOneShotFiresOnceAndARepeatingOneStaysInItsSeries) {
    std::vector<std::string> received;
    center.OnNotificationReceived.Subscribe(
        [&](const PostedNotification& p) { received.push_back(p.notification.title); });
    EXPECT_GT(center.SendNotification(At(t0, "Once"), "main"), 0);
    EXPECT_GT(center.SendNotification(At(t0, "Daily", 24), "main"), 0);

    center.DeliverDue(t0 - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(received.empty());

    // At 25 hours the daily one has missed two times, t0 and t0 + 24 h, but is delivered once. Its
    // next time is t0 + 48 h, counted from the series and not from the delivery, which would give
    // 49.
    center.DeliverDue(t0 + TimeSpan::FromHours(25));
    EXPECT_EQ(received, (std::vector<std::string>{"Once", "Daily"}));
    ASSERT_EQ(center.scheduled().size(), 1u);
    EXPECT_EQ(center.scheduled()[0].notification.fireTime, t0 + TimeSpan::FromHours(48));
    EXPECT_EQ(center.displayed().size(), 2u);

    // Clears only what is shown: the repeating one stays scheduled until everything is cancelled
    // below.
    center.CancelAllDisplayedNotifications();
    EXPECT_TRUE(center.displayed().empty());
    EXPECT_EQ(center.scheduled().size(), 1u);
    center.CancelAllNotifications();
    EXPECT_TRUE(center.scheduled().empty());
}

TEST_F(LocalNotificationsTest, ATapBecomesTheOpeningIntent) {
    EXPECT_FALSE(center.GetLastNotificationIntent());
    const int id = center.SendNotification(At(t0, "League"), "main");
    // An id that was never given out can't be tapped.
    EXPECT_FALSE(center.TapNotification(id + 1));
    // DeliverDue was never called, so the tap works on a notification that is still scheduled, and
    // takes it off the schedule.
    ASSERT_TRUE(center.TapNotification(id));
    const auto intent = center.GetLastNotificationIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->notification.intentData, "League_payload");
    EXPECT_TRUE(center.scheduled().empty());

    EXPECT_TRUE(center.HasPermission());
    center.SetPermission(false);
    EXPECT_FALSE(center.HasPermission());
}

}  // namespace
}  // namespace engine::test
