#pragma once
// A wall-clock timer that knows its own length in hours: the cooldowns of the
// timer table (RealtimeTimersControl) start with StartWithSettedTime.

#include "services/time/RealtimeTimer.h"

namespace Brawnex::Services {

class SerializableRealtimeTimer : public RealtimeTimer {
public:
    static constexpr int HOUR_TO_SECONDS = 3600;

    SerializableRealtimeTimer(RealtimeService* realtimeService, std::string timerKey, int hoursWork,
                              std::shared_ptr<ITimeValidator> timeValidator = nullptr)
        : RealtimeTimer(realtimeService, std::move(timerKey), std::move(timeValidator)),
          hoursWork(hoursWork) {}

    int HoursWork() const { return hoursWork; }
    /// Starts for hoursWork hours.
    void StartWithSettedTime() { Start(static_cast<float>(hoursWork) * HOUR_TO_SECONDS); }

private:
    int hoursWork = 0;
};

}  // namespace Brawnex::Services
