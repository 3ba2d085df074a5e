#pragma once
// DamageGetterCollision: on each hittable body part of a fighter (and on its
// hit-box volume). Hands the damage of a hit to its fighter's live component
// and takes the push of the hit on the part's rigid body. While its own
// collider is a trigger it also starts trigger hits: an overlapping collider
// that carries another fighter's damage dealer is asked to hit it.
//
// Set up by the fighter's DamageCollisionsControl. Main thread only.

#include <unordered_map>

#include "engine/core/CachedComponent.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

class CharacterControl;
class DamageDealerCollision;
class ICharacterEntity;

class DamageGetterCollision final : public engine::MonoBehaviour {
public:
    /// The fighter the part belongs to; null when unset or destroyed.
    CharacterControl* FighterCharacterControl() const { return fighterCharacterControl.get(); }

    /// Refused (false) while immortal, when the attacker is knocked out, when
    /// the getter has no fighter (logged), when the magnitude check is on and
    /// `magnitude` is below the minimal one, or when the victim's live
    /// component refuses; true when the damage was taken. The damage counts
    /// as weapon damage when the attacker holds a weapon.
    bool TrySetDamage(int damage, float magnitude, engine::Transform* point,
                      ICharacterEntity* attackerCharacter);
    /// Adds `impulse` (N s) to the part's rigid body; logged when there is none.
    void GetImpulse(const engine::Vector3& impulse);

    void SetMinimalMagnitude(int value) { minimalMagnitude = value; }
    int MinimalMagnitude() const { return minimalMagnitude; }
    void SetImmortalStatus(bool value) { isImmortal = value; }
    bool IsImmortal() const { return isImmortal; }
    engine::Rigidbody* BodyElementRigidbody() const { return bodyElementRigidbody.get(); }

    engine::Ref<CharacterControl> fighterCharacterControl;
    /// Hits slower than `minimalMagnitude` (m/s) are ignored.
    bool isMagnitudeCheck = false;
    /// The part's rigid body; the getter's own one when empty at start.
    engine::Ref<engine::Rigidbody> bodyElementRigidbody;
    int minimalMagnitude = 0;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("fighterCharacterControl", fighterCharacterControl);
        v("isMagnitudeCheck", isMagnitudeCheck);
        v("bodyElementRigidbody", bodyElementRigidbody);
        v("minimalMagnitude", minimalMagnitude);
    }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void TriggerContact(engine::Collider& other);
    // The damage dealers on the objects of the colliders the volume touched,
    // by collider instance id: it touches the same ones step after step.
    std::unordered_map<int, engine::CachedComponent<DamageDealerCollision>> dealers_;
    bool isImmortal = false;
};

}  // namespace Brawnex::Characters
