#pragma once
// ChangeRevivePointTriggerControl: moves the player's revive point when the
// player's fighter enters its volume (a checkpoint); other fighters change
// nothing. With isDisableAfterTriggered it switches its collider and itself
// off after the first time. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "fighters/spawn/CharacterSpawnPoint.h"

namespace Brawnex::World {

class ChangeRevivePointTriggerControl final : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("collider", collider);
        v("newRevivePoint", newRevivePoint);
        v("isDisableAfterTriggered", isDisableAfterTriggered);
    }

    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<Characters::CharacterSpawnPoint> newRevivePoint;
    bool isDisableAfterTriggered = false;
};

}  // namespace Brawnex::World
