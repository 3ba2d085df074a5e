#pragma once
// The wall-clock timers as the notifications read them: the finish moment
// (UTC) of a running timer.

#include <optional>
#include <string>

#include "engine/calendar/DateTime.h"

namespace Brawnex::MobileNotifications {

class INotificationTimers {
public:
    virtual ~INotificationTimers() = default;
    /// None when the timer does not run.
    virtual std::optional<engine::DateTime> ActiveTimerFinish(
        const std::string& timerKey) const = 0;
};

}  // namespace Brawnex::MobileNotifications
