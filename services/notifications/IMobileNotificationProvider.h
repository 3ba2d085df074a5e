#pragma once
// What the notification service asks of one platform's notifications:
// set-up with the opening notification's payload, cancel everything, schedule
// one message. Times are local wall-clock times (engine/calendar/LocalTime.h).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/calendar/DateTime.h"

namespace Brawnex::MobileNotifications {

class IMobileNotificationService;
class MobileNotificationMessageData;
class MobileNotificationOptions;

class IMobileNotificationProvider {
public:
    virtual ~IMobileNotificationProvider() = default;

    /// Prepares the platform; `lastNotificationData` receives the payload of
    /// the notification whose tap opened the game, or none.
    virtual void Initialize(IMobileNotificationService& notificationService,
                            const MobileNotificationOptions& options,
                            std::optional<std::string>& lastNotificationData) = 0;
    /// Cancels every notification shown or scheduled.
    virtual void DeInitializeNotifications() = 0;
    /// Schedules the message at the local `time`, repeating every
    /// `repeatHours` hours unless 0.
    virtual void SetNotification(const MobileNotificationMessageData& messageData,
                                 engine::DateTime time, bool isExactTime, int32_t repeatHours) = 0;
    /// The payload of the notification that opened the game; none otherwise.
    virtual std::optional<std::string> GetLastNotificationRetrieveCustomData() = 0;
};

}  // namespace Brawnex::MobileNotifications
