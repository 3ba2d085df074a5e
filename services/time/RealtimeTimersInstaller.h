#pragma once
// The wall-clock timers settings asset (settings/RealtimeTimersInstaller.json):
// binds the table of timer key to hours, the RealtimeService on a new scene
// object, and the RealtimeTimersControl that owns one timer per key, all
// single and eager.

#include "engine/di/ScriptableObjectInstaller.h"
#include "services/time/RealtimeTimersControl.h"

namespace Brawnex::Services {

class RealtimeTimersInstaller : public engine::ScriptableObjectInstaller {
public:
    /// The game's timer keys.
    static constexpr const char* ROULETTES_TIMER = "roulettes_timer";
    static constexpr const char* AD_REWARD_SKIN_TIMER = "ad_reward_skin_timer";

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("realtimeTimersData", realtimeTimersData);
    }

    RealtimeTimersData realtimeTimersData;
};

}  // namespace Brawnex::Services
