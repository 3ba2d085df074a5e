/*
 * Builds the timers from the table and looks them up by key. The dictionary shares ownership of
 * each timer it accepts, and callers get plain pointers that are good while it holds them.
 */
#include "services/time/RealtimeTimersControl.h"

namespace Brawnex::Services {

RealtimeTimersControl::RealtimeTimersControl(RealtimeService& realtimeService,
                                             const RealtimeTimersData& timersData) {
    for (const auto& entry : timersData) {
        auto timer = std::make_shared<SerializableRealtimeTimer>(&realtimeService, entry.Key,
                                                                 entry.Value.HoursWork());
        realtimeTimers.Add(entry.Key, timer);  // a key listed twice is logged; the first stays
        // A rejected duplicate is not the timer found here, so it is dropped without subscribing.
        // Inactive timers are skipped because Initialize would make them raise OnTimeOver.
        if (GetRealtimeTimer(entry.Key) == timer.get() && timer->IsTimerActive())
            timer->Initialize();
    }
}

void RealtimeTimersControl::ActivateTimer(const std::string& timerKey) {
    SerializableRealtimeTimer* timer = GetRealtimeTimer(timerKey);
    if (timer && !timer->IsTimerActive()) timer->StartWithSettedTime();
}

bool RealtimeTimersControl::IsTimerActive(const std::string& timerKey) const {
    const SerializableRealtimeTimer* timer = GetRealtimeTimer(timerKey);
    return timer && timer->IsTimerActive();
}

SerializableRealtimeTimer* RealtimeTimersControl::GetRealtimeTimer(
    const std::string& timerKey) const {
    std::shared_ptr<SerializableRealtimeTimer> timer;
    return realtimeTimers.TryGetValue(timerKey, timer) ? timer.get() : nullptr;
}

}  // namespace Brawnex::Services
