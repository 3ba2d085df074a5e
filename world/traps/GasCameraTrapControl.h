#pragma once
// GasCameraTrapControl: the gas chamber. A fighter stepping into its kill
// trap shuts the sliding door and floods the room with gas; a second later
// everyone with a pending death in doorConclusionTrap dies. The door opens
// again, and the gas stops, doorInCloseStatusTime seconds of frame time
// after it shut. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "world/mechanisms/AutomaticSlidingDoorControl.h"
#include "world/traps/UnconsciousTrap.h"

namespace Brawnex::Traps {

class GasCameraTrapControl final : public engine::MonoBehaviour {
public:
    static constexpr int ONE_SECOND = 1;

    /// Timer at 0, no gas, the conclusion trap enabled.
    void Start() override;
    /// Counts the shut door's time and opens it when it is up.
    void Update() override;
    void OnDestroy() override;

    /// Shuts the door, starts the gas and schedules the kill a second later.
    void SetDoorCloseStatus();
    /// Opens the door and stops the gas.
    void SetDoorOpenStatus();
    /// Kills everyone with a pending death in doorConclusionTrap.
    void ActivateDeathTrap();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("gasParticle", gasParticle);
        v("conclusionTrap", conclusionTrap);
        v("doorConclusionTrap", doorConclusionTrap);
        v("doorControl", doorControl);
        v("doorInCloseStatusTime", doorInCloseStatusTime);
    }

    engine::Ref<engine::ParticleSystem> gasParticle;
    engine::Ref<UnconsciousTrap> conclusionTrap;
    engine::Ref<UnconsciousTrap> doorConclusionTrap;
    engine::Ref<World::AutomaticSlidingDoorControl> doorControl;
    /// Seconds the door stays shut.
    float doorInCloseStatusTime = 3.0f;

private:
    engine::Tween tween;
    float doorCloseTimer = 0.0f;
};

}  // namespace Brawnex::Traps
