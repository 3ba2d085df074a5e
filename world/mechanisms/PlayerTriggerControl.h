#pragma once
// PlayerTriggerControl: a trigger volume that raises OnPlayerTriggered when a
// fighter's main body enters it: only the player's fighter, or any fighter
// when isCheckOnlyPlayer is off (the factory's pit switch). With
// isDisableAfterTriggered it works once and then deactivates its object.
// Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Fwd.h"
#include "engine/scene/SceneEvent.h"

namespace Brawnex::World {

class PlayerTriggerControl final : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("OnPlayerTriggered", OnPlayerTriggered);
        v("isDisableAfterTriggered", isDisableAfterTriggered);
        v("isCheckOnlyPlayer", isCheckOnlyPlayer);
    }

    engine::SceneEvent<> OnPlayerTriggered;
    bool isDisableAfterTriggered = false;
    bool isCheckOnlyPlayer = true;
};

}  // namespace Brawnex::World
