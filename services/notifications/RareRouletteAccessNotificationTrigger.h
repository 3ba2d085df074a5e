#pragma once
// The rare roulette can be paid for: scheduled, while the gems reach its
// price, for today at a local time drawn from the window [start, end) of
// hours and of minutes.

#include <cstdint>

#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class RareRouletteAccessNotificationTrigger : public MobileNotificationTrigger {
public:
    int32_t StartHoursTimeNotification() const { return startHoursTimeNotification; }
    int32_t StartMinutesTimeNotification() const { return startMinutesTimeNotification; }
    int32_t EndHoursTimeNotification() const { return endHoursTimeNotification; }
    int32_t EndMinutesTimeNotification() const { return endMinutesTimeNotification; }
    /// 0: once.
    int32_t RepeatHoursDelay() const { return repeatHoursDelay; }

    template <class V>
    void Fields(V& v) {
        v("startHoursTimeNotification", startHoursTimeNotification);
        v("startMinutesTimeNotification", startMinutesTimeNotification);
        v("endHoursTimeNotification", endHoursTimeNotification);
        v("endMinutesTimeNotification", endMinutesTimeNotification);
        v("repeatHoursDelay", repeatHoursDelay);
    }

    int32_t startHoursTimeNotification = 0;
    int32_t startMinutesTimeNotification = 0;
    int32_t endHoursTimeNotification = 0;
    int32_t endMinutesTimeNotification = 0;
    int32_t repeatHoursDelay = 0;
};

}  // namespace Brawnex::MobileNotifications
