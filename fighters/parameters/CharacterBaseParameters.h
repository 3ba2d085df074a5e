/*
 * Holds the tuning of one kind as plain members, which Fields hands by name to a visitor and the
 * getters return unchanged. Nothing here checks or clamps a value, so a reader gets exactly what
 * was stored. CharacterParametersCalculator and CharacterPickableAutoRotationComponent copy what
 * they need in their constructors, so a change made after they are built does not reach them. A
 * new value needs a member, a line in Fields and, by the pattern here, a getter.
 */
#pragma once
// A fighter kind's tuning: health, damage, speeds, pick-up and throw values,
// and the hit tuning of its hands and body. Five instances live in the player
// settings (player, computer fighters, three tutorial bots); the fighter's
// installer binds the one of its kind.

#include "engine/math/Vector3.h"
#include "world/contracts/items/ItemGameplayParametersData.h"

namespace Brawnex::Characters {

struct CharacterBaseParameters {
    // The health at upgrade level 1. CharacterParametersCalculator adds 20 for each level above
    // it, so 100 here gives 140 at level 3.
    int defaultHealth = 0;
    // The price at level 1, charged as it stands without rounding. Later prices build on it and go
    // up to whole hundreds, so 250 leads to 300 and then 400; a 0 stays 0 at every level.
    int healthUpgradeStarterCost = 0;
    float defaultHealthGeneration = 0;
    float defaultHealthGenerationTimeStep = 0;
    float defaultBlockHealthGenerationTime = 0;
    // Punch power at level 1 before damageMultiplier applies. Each further level adds 4, so 10
    // gives 18 at level 3 with a multiplier of 1.
    int defaultDamage = 0;
    // Follows the same price rule as healthUpgradeStarterCost but is counted by the power level,
    // so the two prices rise independently.
    int damageUpgradeStarterCost = 0;
    float defaultMoveSpeed = 0;
    float defaultRotationSpeed = 0;
    float defaultTakeUpItemRotationSpeedStart = 0;
    float defaultTakeUpItemRotationSpeedEnd = 0;
    float defaultTakeUpItemRotationSpeedDuration = 0;
    // With a start of 1, an end of 5 and a duration of 2, a body dropped at once is pushed with a
    // factor of 1, and one carried for 2 seconds or longer with 5. An end below the start makes a
    // long carry weaken the push.
    float defaultTakeUpSelfBodyPushStart = 0;
    float defaultTakeUpSelfBodyPushEnd = 0;
    float defaultTakeUpSelfBodyPushDuration = 0;
    // Added in world axes to the reverse of the carrier's right, before mass and push factor scale
    // the sum. It does not turn with the carrier: (0, 0.5, 0) lifts the body whichever way the
    // carrier faces, while an x or z part favours one direction of the world.
    engine::Vector3 addedPushVector;
    float takeUpRotationSpeedMultiplier = 0;
    float wakeUpTime = 0;
    float wakeUpTimeMultiplier = 0;
    float wakeUpGrabMultiplier = 0;
    float blockGrabAfterFallTime = 0;
    float defaultMoveSpeedMultiplier = 0;
    float defaultRotationSpeedMultiplier = 0;
    float itemPickupDistance = 0;
    float itemPickupBlockDistance = 0;
    // One of the three numbers here with a default other than zero, beside damageMultiplier and
    // throwItemPower; each keeps that default when a visitor does not write it.
    float itemPickupVisualAngle = 65;
    // Scales base power and level gains together, before rounding: at level 2 a base of 10 gives
    // 1.25 x (10 + 4) = 17.5, which becomes 18. A 0 would make the power 0 at every level.
    float damageMultiplier = 1;
    float attackDistance = 0;
    float damageReceiveIntervalTime = 0;
    float lookupDistance = 0;
    float slideMoveSpeedMultiplier = 0;
    float throwPower = 0;
    float throwItemPower = 2;
    float throwYOffset = 0;
    float throwPrepareDuration = 0;
    float speedPercentAfterDamage = 0;
    float speedPercentTime = 0;
    ItemGameplayParametersData handsDamageCollidersData;
    ItemGameplayParametersData bodyDamageCollidersData;

    int DefaultHealth() const { return defaultHealth; }
    int HealthUpgradeStarterCost() const { return healthUpgradeStarterCost; }
    float DefaultHealthGeneration() const { return defaultHealthGeneration; }
    float DefaultHealthGenerationTimeStep() const { return defaultHealthGenerationTimeStep; }
    float DefaultBlockHealthGenerationTime() const { return defaultBlockHealthGenerationTime; }
    int DefaultDamage() const { return defaultDamage; }
    int DamageUpgradeStarterCost() const { return damageUpgradeStarterCost; }
    float DefaultMoveSpeed() const { return defaultMoveSpeed; }
    float DefaultRotationSpeed() const { return defaultRotationSpeed; }
    float DefaultTakeUpItemRotationSpeedStart() const {
        return defaultTakeUpItemRotationSpeedStart;
    }
    float DefaultTakeUpItemRotationSpeedEnd() const { return defaultTakeUpItemRotationSpeedEnd; }
    float DefaultTakeUpItemRotationSpeedDuration() const {
        return defaultTakeUpItemRotationSpeedDuration;
    }
    float DefaultTakeUpSelfBodyPushStart() const { return defaultTakeUpSelfBodyPushStart; }
    float DefaultTakeUpSelfBodyPushEnd() const { return defaultTakeUpSelfBodyPushEnd; }
    float DefaultTakeUpSelfBodyPushDuration() const { return defaultTakeUpSelfBodyPushDuration; }
    // The reference points into this object and is valid only as long as it lives; a holder that
    // may outlast it has to copy the vector.
    const engine::Vector3& AddedPushVector() const { return addedPushVector; }
    float TakeUpRotationSpeedMultiplier() const { return takeUpRotationSpeedMultiplier; }
    float WakeUpTime() const { return wakeUpTime; }
    float WakeUpTimeMultiplier() const { return wakeUpTimeMultiplier; }
    // The getter's name contains "Time", but the member and its key in Fields do not, so a search
    // for one name misses the other.
    float WakeUpGrabTimeMultiplier() const { return wakeUpGrabMultiplier; }
    float BlockGrabAfterFallTime() const { return blockGrabAfterFallTime; }
    float DefaultMoveSpeedMultiplier() const { return defaultMoveSpeedMultiplier; }
    float DefaultRotationSpeedMultiplier() const { return defaultRotationSpeedMultiplier; }
    float ItemPickupDistance() const { return itemPickupDistance; }
    float ItemPickupBlockDistance() const { return itemPickupBlockDistance; }
    float ItemPickupVisualAngle() const { return itemPickupVisualAngle; }
    float DamageMultiplier() const { return damageMultiplier; }
    float AttackDistance() const { return attackDistance; }
    float DamageReceiveIntervalTime() const { return damageReceiveIntervalTime; }
    float LookupDistance() const { return lookupDistance; }
    float SlideMoveSpeedMultiplier() const { return slideMoveSpeedMultiplier; }
    float ThrowPower() const { return throwPower; }
    float ThrowItemPower() const { return throwItemPower; }
    float ThrowYOffset() const { return throwYOffset; }
    float ThrowPrepareDuration() const { return throwPrepareDuration; }
    float SpeedPercentAfterDamage() const { return speedPercentAfterDamage; }
    float SpeedPercentTime() const { return speedPercentTime; }
    const ItemGameplayParametersData& HandsDamageCollidersData() const {
        return handsDamageCollidersData;
    }
    const ItemGameplayParametersData& BodyDamageCollidersData() const {
        return bodyDamageCollidersData;
    }

    // Passes every member by reference, so a visitor can read or write it. The string is the name
    // the visitor sees: renaming a member alone leaves its key unchanged, while editing the string
    // changes the key. A member left out of this list would not be visited and would keep its
    // default.
    template <class V>
    void Fields(V& v) {
        v("defaultHealth", defaultHealth);
        v("healthUpgradeStarterCost", healthUpgradeStarterCost);
        v("defaultHealthGeneration", defaultHealthGeneration);
        v("defaultHealthGenerationTimeStep", defaultHealthGenerationTimeStep);
        v("defaultBlockHealthGenerationTime", defaultBlockHealthGenerationTime);
        v("defaultDamage", defaultDamage);
        v("damageUpgradeStarterCost", damageUpgradeStarterCost);
        v("defaultMoveSpeed", defaultMoveSpeed);
        v("defaultRotationSpeed", defaultRotationSpeed);
        v("defaultTakeUpItemRotationSpeedStart", defaultTakeUpItemRotationSpeedStart);
        v("defaultTakeUpItemRotationSpeedEnd", defaultTakeUpItemRotationSpeedEnd);
        v("defaultTakeUpItemRotationSpeedDuration", defaultTakeUpItemRotationSpeedDuration);
        v("defaultTakeUpSelfBodyPushStart", defaultTakeUpSelfBodyPushStart);
        v("defaultTakeUpSelfBodyPushEnd", defaultTakeUpSelfBodyPushEnd);
        v("defaultTakeUpSelfBodyPushDuration", defaultTakeUpSelfBodyPushDuration);
        v("addedPushVector", addedPushVector);
        v("takeUpRotationSpeedMultiplier", takeUpRotationSpeedMultiplier);
        v("wakeUpTime", wakeUpTime);
        v("wakeUpTimeMultiplier", wakeUpTimeMultiplier);
        v("wakeUpGrabMultiplier", wakeUpGrabMultiplier);
        v("blockGrabAfterFallTime", blockGrabAfterFallTime);
        v("defaultMoveSpeedMultiplier", defaultMoveSpeedMultiplier);
        v("defaultRotationSpeedMultiplier", defaultRotationSpeedMultiplier);
        v("itemPickupDistance", itemPickupDistance);
        v("itemPickupBlockDistance", itemPickupBlockDistance);
        v("itemPickupVisualAngle", itemPickupVisualAngle);
        v("damageMultiplier", damageMultiplier);
        v("attackDistance", attackDistance);
        v("damageReceiveIntervalTime", damageReceiveIntervalTime);
        v("lookupDistance", lookupDistance);
        v("slideMoveSpeedMultiplier", slideMoveSpeedMultiplier);
        v("throwPower", throwPower);
        v("throwItemPower", throwItemPower);
        v("throwYOffset", throwYOffset);
        v("throwPrepareDuration", throwPrepareDuration);
        v("speedPercentAfterDamage", speedPercentAfterDamage);
        v("speedPercentTime", speedPercentTime);
        // Passed as whole records, so a visitor type has to accept ItemGameplayParametersData as
        // well as int, float and engine::Vector3, or this template does not compile for it.
        v("handsDamageCollidersData", handsDamageCollidersData);
        v("bodyDamageCollidersData", bodyDamageCollidersData);
    }
};

}  // namespace Brawnex::Characters
