#pragma once
// The rare roulette can be paid for: scheduled, while the gems reach its
// price, for today at a drawn local time.

#include <cstdint>

#include "services/notifications/DrawnTimeNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class RareRouletteAccessNotificationTrigger : public DrawnTimeNotificationTrigger {
public:
    /// 0: once.
    int32_t RepeatHoursDelay() const { return repeatHoursDelay; }

    template <class V>
    void Fields(V& v) {
        DrawnTimeNotificationTrigger::Fields(v);
        v("repeatHoursDelay", repeatHoursDelay);
    }

    int32_t repeatHoursDelay = 0;
};

}  // namespace Brawnex::MobileNotifications
