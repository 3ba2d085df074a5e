#pragma once
// The local notifications as the game sees them: the deep link of the
// notification that opened the game, the switches, and the calls that
// cancel or schedule the player's reminders. Bound as a single instance (the
// scene's notification service). Main thread only.

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Brawnex::MobileNotifications {

class IMobileNotificationService {
public:
    virtual ~IMobileNotificationService() = default;

    /// Raised after IsActive was changed.
    virtual engine::Event<>& OnSetNotificationState() = 0;
    /// The deep-link value of the message that opened the game; none otherwise.
    virtual const std::optional<std::string>& LastClickedNotificationReturnedResult() const = 0;
    virtual bool IsInitialized() const = 0;
    /// Notifications are scheduled at all.
    virtual bool IsActive() const = 0;
    virtual bool IsDebug() const = 0;
    /// Loads the switches, prepares every provider and finds the message
    /// that opened the game.
    virtual void Initialize() = 0;
    /// Cancels everything shown or scheduled, through every provider.
    virtual void DeInitializeNotifications() = 0;
    /// Schedules the messages whose triggers hold now (one per group).
    virtual void SetupNotifications() = 0;
};

}  // namespace Brawnex::MobileNotifications
