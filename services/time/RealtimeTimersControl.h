#pragma once
// Owns one wall-clock timer per key of the timer table ("roulettes_timer",
// "ad_reward_skin_timer"), each on the device clock. A timer already running
// in the store is initialised at construction, so a cooldown that ended while
// the game was closed completes in the first frame. The free-roulette popup
// and button, the main menu, the free-skin offer and the notifications read
// and start them.

#include <memory>
#include <string>

#include "engine/di/Inject.h"
#include "library/containers/SerializableDictionary.h"
#include "services/time/RealtimeTimerData.h"
#include "services/time/SerializableRealtimeTimer.h"

namespace Brawnex::Services {

using RealtimeTimersData = Module::General::SerializableDictionary<std::string, RealtimeTimerData>;

class RealtimeTimersControl {
public:
    using Inject = engine::InjectCtor<RealtimeService&, const RealtimeTimersData&>;

    RealtimeTimersControl(RealtimeService& realtimeService, const RealtimeTimersData& timersData);

    /// Starts the key's timer for its hours unless it runs; an unknown key does nothing.
    void ActivateTimer(const std::string& timerKey);
    /// False for an unknown key.
    bool IsTimerActive(const std::string& timerKey) const;
    /// Null for an unknown key.
    SerializableRealtimeTimer* GetRealtimeTimer(const std::string& timerKey) const;

private:
    Module::General::SerializableDictionary<std::string, std::shared_ptr<SerializableRealtimeTimer>>
        realtimeTimers;
};

}  // namespace Brawnex::Services
