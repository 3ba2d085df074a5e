#pragma once
// CharacterHitBoxController: on the fighter template, one hit-box collider per
// fighter kind. One frame after it starts it switches on the hit box of its
// fighter's kind (and the legs collider) and every other one off. The hit
// boxes ignore the fighter's own solid colliders: a fighter never hits
// itself, and those pairs would only cost the physics step.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "fighters/contracts/CharacterType.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Characters {

class CharacterControl;

class CharacterHitBoxController final : public engine::MonoBehaviour {
public:
    /// Logged, and nothing changes, when the kind has no hit box.
    void ActivateHitBox(CharacterType characterType);

    engine::Ref<CharacterControl> characterControl;
    Module::General::SerializableDictionary<CharacterType, engine::Ref<engine::Collider>> hitBoxes;
    engine::Ref<engine::Collider> legsCollider;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("characterControl", characterControl);
        v("hitBoxes", hitBoxes);
        v("legsCollider", legsCollider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void IgnoreOwnLimbs();

    engine::Tween activateTween;
};

}  // namespace Brawnex::Characters
