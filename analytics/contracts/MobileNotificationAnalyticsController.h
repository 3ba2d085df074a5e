#pragma once
// The notification analytics controller as the notification service uses it:
// per title term it keeps a sent and an opened count in its saved record
// ("Brawnex.Services.Analytics.MobileNotificationAnalyticsController+
// SentNotificationsInfoSaveData") and sends the notifications event with one
// parameter set. The analytics layer implements it and answers
// GetAnalyticsController<MobileNotificationAnalyticsController>() with its
// implementation; the event and parameter names are its settings.

#include <string>

#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services::Analytics {

class MobileNotificationAnalyticsController : public virtual IAnalyticsController {
public:
    /// Counts a sent notification (and an opened one when `opened`), sends
    /// the event with the opening parameter set to `title` and saves.
    virtual void SendMessageOpeningNotification(const std::string& title, bool opened) = 0;
    /// Sends the event with the quick-opening parameter set to `title`.
    virtual void SendMessageSpeedNotifications(const std::string& title) = 0;
    /// Sends the event with the delivered parameter set to the opened count
    /// divided by the sent count.
    virtual void SendMessagesDeliveredNotificationsRating() = 0;
    /// Sends the event with the refusal parameter set to `title`: the title
    /// term of the notification that opened the game, empty when none did.
    virtual void SendMessageRefusalKey(const std::string& title) = 0;
};

}  // namespace Brawnex::Services::Analytics
