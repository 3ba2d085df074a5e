#pragma once
// A reminder at a time of day: scheduled for today at a drawn local time.

#include <cstdint>

#include "services/notifications/DrawnTimeNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class SpecialTimeNotificationTrigger : public DrawnTimeNotificationTrigger {
public:
    /// 0: once.
    int32_t RepeatHoursDelay() const { return repeatHoursDelay; }

    template <class V>
    void Fields(V& v) {
        DrawnTimeNotificationTrigger::Fields(v);
        v("repeatHoursDelay", repeatHoursDelay);
    }

    int32_t repeatHoursDelay = 24;
};

}  // namespace Brawnex::MobileNotifications
