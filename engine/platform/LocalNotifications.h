#pragma once
// The device's local notifications, one center per engine: channels the
// player can tune, notifications scheduled for a moment (optionally
// repeating) with a text payload, cancellation, the notification whose tap
// opened the game, and the permission to post. Headless and on the desktop
// (the default and the tests) the center keeps everything in memory and logs
// each request; a platform with a real notification service plugs a Backend
// in. Called by the notification providers. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar/DateTime.h"
#include "engine/core/Event.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class Engine;

enum class NotificationImportance : int32_t { None = 0, Low = 2, Default = 3, High = 4 };

enum class LockScreenVisibility : int32_t { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    bool enableVibration = true;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    std::string group;
    /// Milliseconds off and on; empty: the device's pattern.
    std::vector<int64_t> vibrationPattern;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// The UTC moment it is shown.
    DateTime fireTime;
    /// Shown again every interval after fireTime; none: once.
    std::optional<TimeSpan> repeatInterval;
    /// Handed back by GetLastNotificationIntent when its tap opens the game.
    std::string intentData;
};

/// A notification as the center holds it.
struct PostedNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};

class LocalNotifications {
public:
    /// What a real notification service supplies.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Initialize() = 0;
        virtual void RegisterChannel(const NotificationChannel& channel) = 0;
        virtual void Schedule(const PostedNotification& notification) = 0;
        virtual void CancelAllDisplayed() = 0;
        virtual void CancelAllScheduled() = 0;
        /// The notification whose tap opened the game.
        virtual std::optional<PostedNotification> LastIntent() = 0;
        virtual bool HasPermission() = 0;
    };

    explicit LocalNotifications(Engine& engine);

    /// The running engine's center; null without an engine.
    static LocalNotifications* Instance();

    /// Prepares the service; repeated calls are harmless.
    void Initialize();
    /// Adds the channel, or updates the one with its id. An empty id is
    /// refused with an error.
    void RegisterNotificationChannel(const NotificationChannel& channel);
    /// The channel registered under `id`; a channel with an empty id when none is.
    NotificationChannel GetNotificationChannel(const std::string& id) const;
    /// Schedules the notification on the channel and returns its id (> 0).
    /// A channel that is not registered, or a repeat interval that is not
    /// positive, is refused with an error and gives -1.
    int SendNotification(const Notification& notification, const std::string& channelId);

    /// Removes the notifications already shown.
    void CancelAllDisplayedNotifications();
    /// Removes the notifications not shown yet.
    void CancelAllScheduledNotifications();
    /// Both.
    void CancelAllNotifications();

    /// The notification whose tap opened the game; none when the game was
    /// started otherwise.
    std::optional<PostedNotification> GetLastNotificationIntent() const;
    /// The player allows notifications (granted unless SetPermission says otherwise).
    bool HasPermission() const;

    /// Raised for each notification shown while the game runs.
    Event<const PostedNotification&> OnNotificationReceived;

    // ---- the in-memory device -----------------------------------------------------
    /// Shows every scheduled notification due at `utcNow`: it moves to the
    /// shown ones, except that a repeating one stays scheduled at its next
    /// moment after `utcNow`; raises OnNotificationReceived for each.
    void DeliverDue(DateTime utcNow);
    /// What a tap does before the game starts: the notification (shown, or
    /// scheduled as if shown now) becomes the opening intent and leaves the
    /// lists (a repeating one stays scheduled). False for an unknown id.
    bool TapNotification(int id);
    void SetPermission(bool granted) { permission_ = granted; }

    /// Replaces the device; null goes back to memory only.
    void SetBackend(std::shared_ptr<Backend> backend);

    bool initialized() const { return initialized_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<PostedNotification>& scheduled() const { return scheduled_; }
    const std::vector<PostedNotification>& displayed() const { return displayed_; }

private:
    std::shared_ptr<Backend> backend_;
    bool initialized_ = false;
    bool permission_ = true;
    int lastId_ = 0;
    std::vector<NotificationChannel> channels_;
    std::vector<PostedNotification> scheduled_;
    std::vector<PostedNotification> displayed_;
    std::optional<PostedNotification> intent_;
};

}  // namespace engine
