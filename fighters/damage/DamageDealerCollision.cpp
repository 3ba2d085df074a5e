/*
 * Turns touches into damage in stages: activation stores the attacker and its truncated damage, a
 * contact or trigger callback checks whether a hit is allowed, the getter accepts or refuses it,
 * and CompleteHit finishes an accepted one. ActivateDamageCollision must run first, since both
 * paths give up while isActive is false. Both paths share the cooldown stamp, so a hit landed by
 * one also blocks the other.
 */
#include "fighters/damage/DamageDealerCollision.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "fighters/CharacterControl.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/damage/DamageConversion.h"
#include "fighters/damage/DamageGetterCollision.h"
#include "fighters/hands/FighterHandControl.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

namespace {

/// Distances this short give no push direction.
constexpr float kMinimalPushDistance = 1e-5f;

/// The charge of a throw, which the grab pick-up writes into the thrower's
/// right fist; 0 when the fighter has no such fist.
float ThrowPowerOfRightFist(const ICharacterEntity& fighter) {
    // The entity interface does not offer body data, so this casts across to the holder interface.
    // A fighter that does not implement it counts as having no charge.
    const auto* body = dynamic_cast<const IDataHoldable<CharacterBodyData>*>(&fighter);
    if (!body) return 0;
    const DamageDealerCollision* fist = body->Data().RightHandControl().HandDamageDealer();
    return fist ? fist->ThrowPowerPercent() : 0;
}

/// The fighter a getter belongs to, as an entity.
const ICharacterEntity* VictimOf(const DamageGetterCollision& getter) {
    return getter.FighterCharacterControl();
}

/// The getter on the touched collider's object, else on its body's object.
DamageGetterCollision* TouchedGetter(const engine::Collision& collision) {
    if (engine::Collider* collider = collision.collider())
        if (auto* getter = collider->GetComponent<DamageGetterCollision>()) return getter;
    engine::GameObject* touched = collision.gameObject();
    return touched ? touched->GetComponent<DamageGetterCollision>() : nullptr;
}

}  // namespace

void DamageDealerCollision::ActivateDamageCollision(ICharacterEntity* fighter,
                                                    bool canMakeThrowDamage) {
    SetEnabled(true);
    fighterCharacterControl = fighter;
    isActive = true;
    const ICharacterAttackComponent* attack =
        fighter ? fighter->CharacterAttackComponent() : nullptr;
    // The value is a snapshot: a later change of the attack's damage has no effect until the next
    // activation. For example 12.9 is stored as 12, while -3 or NaN is stored as 0 and logged. A
    // null fighter or a missing attack component also gives 0.
    const float damage = attack ? attack->Damage() : 0.0f;
    fighterDamage = IsDealableDamage(damage) ? TruncateDamage(damage) : 0;
    if (!IsDealableDamage(damage))
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "{0}: the attack damage {1} is refused (damage is a number of at least 0); the hits "
            "deal 0",
            gameObject()->name(), damage));
    this->canMakeThrowDamage = canMakeThrowDamage;
    // Without throw damage the previous throw power stays as it was, and only
    // GetThrowDamageMultiplier and ThrowDamage would read it.
    if (canMakeThrowDamage && fighter) SetThrowPowerPercent(ThrowPowerOfRightFist(*fighter));
}

void DamageDealerCollision::DeactivateDamageCollision(bool needDeleteFighterInfo) {
    SetEnabled(false);
    isActive = false;
    // When the fighter is kept, Fighter() still names the last attacker although the dealer no
    // longer hits.
    if (needDeleteFighterInfo) fighterCharacterControl = nullptr;
}

void DamageDealerCollision::SetDamageDealerParameters(const ItemGameplayParametersData& data) {
    damageMultiplier = data.damageMultiplier;
    throwDamageMultiplier = data.defaultThrowDamageMultiplier;
    itemThrowDamageMultiplierDatas = data.throwDamageMultipliers;
    impulseMultiplier = data.velocityImpulseMultiplier;
}

engine::Rigidbody* DamageDealerCollision::ItemRigidbody() {
    if (!itemRigidbodyLookedUp) {
        // The flag is set whatever the lookup finds, so a missing body is remembered as well and a
        // body added later is not noticed.
        itemRigidbodyLookedUp = true;
        itemRigidbody = GetComponent<engine::Rigidbody>();
    }
    return itemRigidbody.get();
}

void DamageDealerCollision::SetThrowPowerPercent(float value) {
    // NaN reads as no charge.
    throwPower = value > 0 ? std::min(value, 1.0f) : 0.0f;
}

float DamageDealerCollision::GetThrowDamageMultiplier() const {
    return SelectThrowDamageMultiplier(itemThrowDamageMultiplierDatas, throwDamageMultiplier,
                                       throwPower);
}

int DamageDealerCollision::PunchDamage() const {
    // With a multiplier of 1.5 and a fighter damage of 7 the product 10.5 gives 10. Unlike
    // TryHitDamage this does not refuse a negative product.
    return TruncateDamage(damageMultiplier * static_cast<float>(fighterDamage));
}

int DamageDealerCollision::ThrowDamage() const {
    return TruncateDamage(GetThrowDamageMultiplier() * static_cast<float>(fighterDamage));
}

bool DamageDealerCollision::TryHitDamage(float multiplier, int& damage) const {
    const float value = multiplier * static_cast<float>(fighterDamage);
    // The test must come before truncation, which would turn NaN or -0.5 into 0 and let bad data
    // pass as a landed hit. On refusal the caller's damage is left untouched.
    if (!IsDealableDamage(value)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "{0}: a hit of damage {1} is refused (damage is a number of at least 0)",
            gameObject()->name(), value));
        return false;
    }
    damage = TruncateDamage(value);
    return true;
}

bool DamageDealerCollision::IsCooldownActive() const {
    // The stamp starts at minus infinity, so the first hit passes. With a cooldown of 0.3, a hit
    // at 10.0 refuses one at 10.2 and allows one at 10.4.
    return engine::Time::time() - lastDamageTime < cooldown;
}

bool DamageDealerCollision::IsWrongAttackTarget(const DamageGetterCollision& getter) const {
    const ICharacterEntity* fighter = Fighter();
    // Leaving early keeps a dealer without a fighter from matching a getter without one, as two
    // nulls would compare equal.
    if (!fighter) return false;
    return VictimOf(getter) == fighter;
}

bool DamageDealerCollision::IsCharacterInConclusion() const {
    const ICharacterEntity* fighter = Fighter();
    if (!fighter) return true;
    const ICharacterConsciousEffectComponent* conscious =
        fighter->CharacterConsciousEffectComponent();
    return !conscious || conscious->IsConscious();
}

bool DamageDealerCollision::IsPunchReleased() const {
    const ICharacterEntity* fighter = Fighter();
    const ICharacterAnimationComponent<>* animation =
        fighter ? fighter->CharacterAnimationComponent() : nullptr;
    // A missing fighter or animation component means not released, so a dealer that has
    // needCheckAnimatedPunchReleased set cannot hit without them.
    return animation && animation->IsAnimationPunchReleased();
}

bool DamageDealerCollision::CanHit(const DamageGetterCollision& getter) const {
    if (IsWrongAttackTarget(getter)) return false;
    if (needCheckAnimatedPunchReleased && !IsPunchReleased()) return false;
    return IsDamageAvailable() && !IsCooldownActive();
}

bool DamageDealerCollision::IsSpeedTooLow(float speed) const {
    return checkReleativeVelocityForDamage && speed < minReleativeVelocityForDamage;
}

void DamageDealerCollision::OnCollisionEnter(const engine::Collision& collision) {
    ContactHit(collision);
}

// A touch that began during the cooldown, or before the punch was released, can still land here
// while it lasts. The cooldown spaces out the repeated hits.
void DamageDealerCollision::OnCollisionStay(const engine::Collision& collision) {
    ContactHit(collision);
}

void DamageDealerCollision::ContactHit(const engine::Collision& collision) {
    if (!isActive) return;
    DamageGetterCollision* getter = TouchedGetter(collision);
    if (!getter || !CanHit(*getter)) return;
    const float speed = collision.relativeVelocity().magnitude();
    if (IsSpeedTooLow(speed)) return;
    if (isDebug)
        engine::Debug::LogError(
            Module::General::SafeStringFormat("{0} = {1}", getter->gameObject()->name(), speed));
    int damage = 0;
    if (!TryHitDamage(damageMultiplier, damage)) return;
    // When the getter refuses the damage, no cooldown starts and no push or event follows, so the
    // next contact may try again.
    if (!getter->TrySetDamage(damage, speed, getter->transform(), Fighter())) return;
    CompleteHit(*getter);
}

void DamageDealerCollision::TriggerOnCollisionEnter(DamageGetterCollision* getter,
                                                    engine::Transform* triggerPoint) {
    if (!getter || !triggerPoint) return;
    if (!IsCharacterInConclusion() || !isActive || !CanHit(*getter)) return;
    engine::Rigidbody* own = ItemRigidbody();
    // A dealer without a rigid body has speed 0 and therefore fails the speed check when that is
    // on with a positive minimum.
    const float speed = own ? own->velocity().magnitude() : 0.0f;
    if (IsSpeedTooLow(speed)) return;

    float multiplier = damageMultiplier;
    if (canMakeThrowDamage) {
        const ICharacterEntity* fighter = Fighter();
        const ICharacterPickableComponent* pickable =
            fighter ? fighter->CharacterPickableComponent() : nullptr;
        const bool attackerIsCarried = pickable && pickable->IsTaken();
        // An attacker who is being carried keeps the plain multiplier even if throw damage is on.
        // With no fighter or no pickable component the throw multiplier applies.
        if (!attackerIsCarried) multiplier = GetThrowDamageMultiplier();
    }
    int damage = 0;
    if (!TryHitDamage(multiplier, damage)) return;
    if (!getter->TrySetDamage(damage, speed, triggerPoint, Fighter())) return;
    if (isDebug) engine::Debug::LogError(Module::General::SafeStringFormat("{0}", speed));
    CompleteHit(*getter);
}

void DamageDealerCollision::CompleteHit(DamageGetterCollision& getter) {
    // The time is stamped before the push and the event, so a listener that sets off another hit
    // finds the cooldown already running.
    lastDamageTime = engine::Time::time();
    Push(getter);
    characterAttacked.Invoke();
}

void DamageDealerCollision::Push(DamageGetterCollision& getter) {
    const float m = impulseMultiplier;
    engine::Vector3 d;
    if (useVelocityLikeImpulse) {
        engine::Rigidbody* own = ItemRigidbody();
        d = own ? own->velocity() : engine::Vector3::zero();
        // Only the length is capped: with a cap of 30, a velocity of (40, 0, 0) becomes (30, 0,
        // 0), and an impulse multiplier of -20 then gives an x impulse of 600 along the motion.
        if (d.magnitude() > maxReleativeVelocity) d = d.normalized() * maxReleativeVelocity;
    } else {
        const ICharacterEntity* victim = VictimOf(getter);
        engine::Rigidbody* from = victim ? victim->CharacterRigidbody() : nullptr;
        const ICharacterEntity* attacker = Fighter();
        engine::Rigidbody* to = attacker ? attacker->CharacterRigidbody() : nullptr;
        if (from && to) {
            // The offset points from victim to attacker, so a negative multiplier pushes towards
            // the attacker and a positive one away.
            const engine::Vector3 offset =
                to->transform()->position() - from->transform()->position();
            // Height counts in the distance although it is dropped from the push: an offset of (3,
            // 4, 0) has length 5, so x is 0.6 and a multiplier of -20 gives 12, not 20.
            const float distance = offset.magnitude();
            if (distance > kMinimalPushDistance) d = offset / distance;
        }
    }
    getter.GetImpulse({-m * d.x, 0, -m * d.z});
}

}  // namespace Brawnex::Characters
