#pragma once
// A second opinion on the current UTC time, against which the wall-clock
// timers check the device clock. Implementations may be read from a worker
// task (RealtimeTimer::ValidateTimeAsync), so both members are thread-safe.

#include "engine/calendar/DateTime.h"

namespace Brawnex::Services {

class ITimeValidator {
public:
    virtual ~ITimeValidator() = default;

    /// Whether the last attempt to get a time succeeded.
    virtual bool IsValidationAvailable() const = 0;
    /// The validator's current UTC time; RealtimeTimer::ValidationFailedDateTime
    /// when it has none.
    virtual engine::DateTime ValidDateTimeNow() const = 0;
};

}  // namespace Brawnex::Services
