#pragma once
// League rewards wait: scheduled for today at a fixed local time while the
// league window has reached and ungranted stage rewards.

#include <cstdint>

#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class ActiveLeagueRewardsNotificationTrigger : public MobileNotificationTrigger {
public:
    int32_t HoursTimeNotification() const { return hoursTimeNotification; }
    int32_t MinutesTimeNotification() const { return minutesTimeNotification; }
    /// 0: once.
    int32_t RepeatHoursDelay() const { return repeatHoursDelay; }

    template <class V>
    void Fields(V& v) {
        v("hoursTimeNotification", hoursTimeNotification);
        v("minutesTimeNotification", minutesTimeNotification);
        v("repeatHoursDelay", repeatHoursDelay);
    }

    int32_t hoursTimeNotification = 13;
    int32_t minutesTimeNotification = 30;
    int32_t repeatHoursDelay = 0;
};

}  // namespace Brawnex::MobileNotifications
