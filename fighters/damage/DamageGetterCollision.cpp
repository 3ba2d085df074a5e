/*
 * Receives hits on one body part, by two routes. A dealer can call TrySetDamage directly, or the
 * part's own trigger events can find a dealer on the overlapping collider and ask it to strike. In
 * the second case the getter deals nothing itself: it passes itself to the dealer. GetImpulse is
 * separate from damage, so a push needs only a rigid body and no fighter.
 */
#include "fighters/damage/DamageGetterCollision.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEnums.h"
#include "fighters/CharacterControl.h"
#include "fighters/contracts/HoldsWeapon.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/damage/DamageDealerCollision.h"

namespace Brawnex::Characters {

void DamageGetterCollision::Start() {
    if (!bodyElementRigidbody) bodyElementRigidbody = GetComponent<engine::Rigidbody>();
    isImmortal = false;
}

void DamageGetterCollision::OnTriggerEnter(engine::Collider& other) {
    TriggerContact(other);
}

void DamageGetterCollision::OnTriggerStay(engine::Collider& other) {
    TriggerContact(other);
}

void DamageGetterCollision::TriggerContact(engine::Collider& other) {
    const engine::GameObject* go = other.gameObject();
    // Checking the object first keeps colliders without one out of the map. Otherwise operator[]
    // adds an entry on first contact, and later steps reuse it.
    DamageDealerCollision* dealer = go ? dealers_[other.GetInstanceID()].Get(*go) : nullptr;
    if (!dealer) return;
    const ICharacterEntity* own = FighterCharacterControl();
    // This also ends the contact when both sides have no fighter, since two null pointers compare
    // equal.
    if (dealer->Fighter() == own) return;
    dealer->TriggerOnCollisionEnter(this, other.transform());
}

// The cheap refusals come first, and the live component has the final say. A null attacker is
// allowed and merely skips the knocked-out check.
bool DamageGetterCollision::TrySetDamage(int damage, float magnitude, engine::Transform* point,
                                         ICharacterEntity* attackerCharacter) {
    if (isImmortal) return false;
    if (attackerCharacter) {
        const ICharacterConsciousEffectComponent* conscious =
            attackerCharacter->CharacterConsciousEffectComponent();
        if (conscious && !conscious->IsConscious()) return false;
    }
    CharacterControl* fighter = FighterCharacterControl();
    if (!fighter) {
        engine::Debug::LogError("Not found fighter character controller - " + gameObject()->name() +
                                "!");
        return false;
    }
    // The limit itself passes: with a minimum of 3, a magnitude of 3.0 goes on and 2.9 is refused.
    if (isMagnitudeCheck && magnitude < static_cast<float>(minimalMagnitude)) return false;
    ICharacterLiveComponent* live = fighter->CharacterLiveComponent();
    // A blow by a fighter holding a weapon is weapon damage: the victim hears
    // of it (and is slowed down by it) as the weapon-hit effect already shows.
    return live && live->TrySetDamage(damage, point, attackerCharacter, false,
                                      HoldsWeapon(attackerCharacter));
}

void DamageGetterCollision::GetImpulse(const engine::Vector3& impulse) {
    engine::Rigidbody* body = bodyElementRigidbody.get();
    if (!body) {
        engine::Debug::LogError("Can't get rigidbody element on " + gameObject()->name() +
                                " for impulse!");
        return;
    }
    body->AddForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace Brawnex::Characters
