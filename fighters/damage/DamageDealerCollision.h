#pragma once
// DamageDealerCollision: sits on whatever can hit (a fighter's fists, the
// body parts of a fighter that can be swung or thrown, every weapon) and,
// while active for a fighter (the attacker), turns touches of another
// fighter's damage getters into integer damage, pushes the struck part and
// raises onCharacterAttacked.
//
// Two paths land a hit: a physical contact of the dealer's own collider with
// a getter's body part (OnCollisionEnter/Stay, speed = the contact's relative
// velocity), and a getter's trigger volume overlapping the dealer's collider
// (the getter calls TriggerOnCollisionEnter, speed = the dealer's own
// velocity; only this path deals throw damage). Either way the hit is
// refused while the dealer's cooldown runs: a landed hit starts it.
//
// Activated by the fighter's hands (for their fighter), by a knocked-out
// fighter's carried-body item (for the carrier or thrower) and by weapons
// (for their holder). Main thread only: physics-step callbacks.

#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/IDamageDealerCollision.h"
#include "world/contracts/items/ItemGameplayParametersData.h"
#include "world/contracts/items/ItemThrowDamageMultiplierData.h"

namespace Brawnex::Characters {

class DamageGetterCollision;

class DamageDealerCollision : public engine::MonoBehaviour, public IDamageDealerCollision {
public:
    // ---- IDamageDealerCollision -------------------------------------------------
    engine::Event<>& onCharacterAttacked() override { return characterAttacked; }
    /// Enables the component acting for `fighter` and copies its attack
    /// damage, rounded towards zero (saturated). With throw damage the
    /// throw power is taken from `fighter`'s right fist, where the charge of
    /// the throw is written, so a harder throw selects a higher band.
    void ActivateDamageCollision(ICharacterEntity* fighter, bool canMakeThrowDamage) override;
    /// Disables the component; forgets the fighter only when asked.
    void DeactivateDamageCollision(bool needDeleteFighterInfo) override;
    void SetDamageDealerParameters(const ItemGameplayParametersData& data) override;

    // ---- state -------------------------------------------------------------------
    bool IsActive() const { return isActive; }
    /// The fighter the dealer acts for; null when none (or destroyed).
    ICharacterEntity* Fighter() const { return fighterCharacterControl.get(); }
    int FighterDamage() const { return fighterDamage; }
    bool CanMakeThrowDamage() const { return canMakeThrowDamage; }
    /// The own rigid body (looked up once); null without one.
    engine::Rigidbody* ItemRigidbody();

    float ThrowPowerPercent() const { return throwPower; }
    /// Clamped to [0, 1].
    void SetThrowPowerPercent(float value);
    /// The first band containing the throw power (both ends inclusive), else
    /// `throwDamageMultiplier`.
    float GetThrowDamageMultiplier() const;
    int PunchDamage() const;
    int ThrowDamage() const;

    /// A landed hit blocks the next for `cooldown` seconds of game time.
    bool IsCooldownActive() const;

    virtual bool IsDamageAvailable() const { return true; }
    /// True when the getter belongs to the fighter the dealer acts for.
    virtual bool IsWrongAttackTarget(const DamageGetterCollision& getter) const;

    /// The trigger hit: `getter`'s volume overlaps this dealer's collider.
    void TriggerOnCollisionEnter(DamageGetterCollision* getter, engine::Transform* triggerPoint);

    // ---- editor values -------------------------------------------------------------
    /// Push along the dealer's own velocity (else towards the attacker).
    bool useVelocityLikeImpulse = false;
    float damageMultiplier = 1;
    /// Hits count only while the attacker's punch is in its striking part.
    bool needCheckAnimatedPunchReleased = true;
    /// Seconds of game time after a landed hit during which hits are refused.
    float cooldown = 0.3f;
    bool checkReleativeVelocityForDamage = false;
    /// m/s; the least hit speed when the check is on (that speed counts).
    float minReleativeVelocityForDamage = 8;
    /// m/s; the cap of the velocity in the velocity-like push.
    float maxReleativeVelocity = 30;
    float impulseMultiplier = -20;
    bool isDebug = false;
    float throwDamageMultiplier = 1;
    std::vector<ItemThrowDamageMultiplierData> itemThrowDamageMultiplierDatas;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("useVelocityLikeImpulse", useVelocityLikeImpulse);
        v("damageMultiplier", damageMultiplier);
        v("needCheckAnimatedPunchReleased", needCheckAnimatedPunchReleased);
        v("cooldown", cooldown);
        v("checkReleativeVelocityForDamage", checkReleativeVelocityForDamage);
        v("minReleativeVelocityForDamage", minReleativeVelocityForDamage);
        v("maxReleativeVelocity", maxReleativeVelocity);
        v("impulseMultiplier", impulseMultiplier);
        v("isDebug", isDebug);
        v("throwDamageMultiplier", throwDamageMultiplier);
        v("itemThrowDamageMultiplierDatas", itemThrowDamageMultiplierDatas);
    }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

protected:
    /// The attacker is in its right mind: no fighter, no consciousness
    /// component, or conscious.
    bool IsCharacterInConclusion() const;
    /// Whether the attacker's punch animation is in its striking part.
    bool IsPunchReleased() const;

private:
    void ContactHit(const engine::Collision& collision);
    /// The checks both paths share after their own ones.
    bool CanHit(const DamageGetterCollision& getter) const;
    bool IsSpeedTooLow(float speed) const;
    /// `damage` = multiplier x fighterDamage, truncated; false (logged) when
    /// that is negative or NaN: bad data never heals.
    bool TryHitDamage(float multiplier, int& damage) const;
    /// Push, cooldown, event.
    void CompleteHit(DamageGetterCollision& getter);
    void Push(DamageGetterCollision& getter);

    engine::Event<> characterAttacked;
    bool isActive = false;
    engine::Ref<ICharacterEntity> fighterCharacterControl;
    bool canMakeThrowDamage = false;
    engine::Ref<engine::Rigidbody> itemRigidbody;
    bool itemRigidbodyLookedUp = false;
    int fighterDamage = 0;
    float throwPower = 0;
    /// Game time of the last landed hit; none yet.
    float lastDamageTime = -std::numeric_limits<float>::infinity();
};

}  // namespace Brawnex::Characters
