#pragma once
// Base of the triggers scheduled for today at a local time drawn from a
// window: an hour of [start, end) and a minute of [start, end); equal bounds
// give the start.

#include <cstdint>

#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class DrawnTimeNotificationTrigger : public MobileNotificationTrigger {
public:
    int32_t StartHoursTimeNotification() const { return startHoursTimeNotification; }
    int32_t StartMinutesTimeNotification() const { return startMinutesTimeNotification; }
    int32_t EndHoursTimeNotification() const { return endHoursTimeNotification; }
    int32_t EndMinutesTimeNotification() const { return endMinutesTimeNotification; }

    template <class V>
    void Fields(V& v) {
        v("startHoursTimeNotification", startHoursTimeNotification);
        v("startMinutesTimeNotification", startMinutesTimeNotification);
        v("endHoursTimeNotification", endHoursTimeNotification);
        v("endMinutesTimeNotification", endMinutesTimeNotification);
    }

    int32_t startHoursTimeNotification = 0;
    int32_t startMinutesTimeNotification = 0;
    int32_t endHoursTimeNotification = 0;
    int32_t endMinutesTimeNotification = 0;
};

}  // namespace Brawnex::MobileNotifications
