/*
 * Holds one kind's tuning values and gives them out through getters, with Fields as the single
 * place that ties each private member to its data key. Values arrive either through Fields or
 * through the setters, which store what they get without clamping or comparing. The getters only
 * read, so several threads may call them together as long as no setter and no Fields call runs at
 * the same time. A new value needs a member with a default, a getter and a line in Fields.
 */
#pragma once
// AiInputParameters: the behaviour tuning of one kind of computer fighter
// (PlayerAI and the two walking tutorial bots), held per CharacterType in the
// game settings (GameSettingsInstaller's aiInputParametersByType). Each AI
// fighter's installer binds its kind's entry in the fighter's sub-container,
// and every AI state reads it. The defaults are the constructor's; the data
// sets the real values.
//
// Distances are metres unless noted, angles degrees, chances 0..1.

#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Characters {

/// A band of carry progress (0..1) at which a grab-style carrier lets go.
struct DropProgressPercents {
    // A fraction, although the type's name speaks of percents: 0.25 to 0.4 is the band from 25 to
    // 40 percent of the carry.
    float minimalProgress = 0;
    float maximumProgress = 0;

    template <class V>
    void Fields(V& v) {
        // The keys are text of their own, so a renamed member keeps reading the same data as long
        // as its key stays.
        v("minimalProgress", minimalProgress);
        v("maximumProgress", maximumProgress);
    }
};

class AiInputParameters {
public:
    using DropProgressPercentsTable =
        Module::General::SerializableDictionary<float, DropProgressPercents>;
    using DropProgressThresholdTable =
        Module::General::SerializableDictionary<float, engine::Vector2>;

    // ---- skin --------------------------------------------------------------------
    bool IsRandomSkin() const { return isRandomSkin_; }
    // Returns a reference into this object. Copy the text if it has to outlast the object or the
    // next SetSkin.
    const std::string& SkinGroupName() const { return skinGroupName_; }
    const std::string& SkinName() const { return skinName_; }
    // The names are stored even when isRandomSkin is true, but AiCharacterSkinComponent reads them
    // only when it is false. A fixed skin therefore needs the flag cleared as well as both names
    // given.
    void SetSkin(bool isRandomSkin, std::string groupName, std::string skinName) {
        isRandomSkin_ = isRandomSkin;
        skinGroupName_ = std::move(groupName);
        skinName_ = std::move(skinName);
    }

    // ---- movement and attack ----------------------------------------------------------
    float MaxMoveGroundDistance() const { return maxMoveGroundDistance_; }
    void SetMaxMoveGroundDistance(float value) { maxMoveGroundDistance_ = value; }
    float MinimalDistanceForAttack() const { return minimalDistanceForAttack_; }
    void SetMinimalDistanceForAttack(float value) { minimalDistanceForAttack_ = value; }
    float MaxDistanceForTakeWeapon() const { return maxDistanceForTakeWeapon_; }
    void SetMaxDistanceForTakeWeapon(float value) { maxDistanceForTakeWeapon_ = value; }
    /// The swing before a release: at least this many degrees...
    float MinimalDegreesForDropItem() const { return minimalDegreesForDropItem_; }
    /// ...and fewer than this many.
    float MaximumDegreesForDropItem() const { return maximumDegreesForDropItem_; }
    // Both ends are set together because they describe one range, the lower included and the upper
    // not. With 180 and 720 a swing of exactly 180 degrees qualifies and one of exactly 720 does
    // not. The caller keeps minimal below maximum.
    void SetDegreesForDropItem(float minimal, float maximum) {
        minimalDegreesForDropItem_ = minimal;
        maximumDegreesForDropItem_ = maximum;
    }

    // ---- target selection ----------------------------------------------------------------
    float PlayerSelectionProbability() const { return playerSelectionProbability_; }
    void SetPlayerSelectionProbability(float value) { playerSelectionProbability_ = value; }
    float WeaponSelectionProbability() const { return weaponSelectionProbability_; }
    void SetWeaponSelectionProbability(float value) { weaponSelectionProbability_ = value; }
    // A plain distance in metres, unlike DistanceToAttackWithPickedPlayer further down.
    float ReassignTargetDistance() const { return reassignTargetDistance_; }
    void SetReassignTargetDistance(float value) { reassignTargetDistance_ = value; }
    float RandomTrapSelectionProbability() const { return randomTrapSelectionProbability_; }
    void SetRandomTrapSelectionProbability(float value) { randomTrapSelectionProbability_ = value; }

    // ---- releasing a carried enemy --------------------------------------------------------
    float DropAngleMin() const { return dropAngleMin_; }
    float DropAngleMinIdealAccuracy() const { return dropAngleMinIdealAccuracy_; }
    float DropAngleMax() const { return dropAngleMax_; }
    float DropAngleMaxIdealAccuracy() const { return dropAngleMaxIdealAccuracy_; }
    /// The release windows: the normal one and the ideal-accuracy one.
    void SetDropAngles(float min, float max, float minIdeal, float maxIdeal) {
        // Mind the argument order: both normal ends come first, then both ideal ends, whereas the
        // members and Fields alternate normal and ideal. SetDropAngles(10, 40, 20, 30) gives a
        // normal window of 10 to 40 and an ideal one of 20 to 30. All four are floats, so a
        // swapped pair compiles silently.
        dropAngleMin_ = min;
        dropAngleMax_ = max;
        dropAngleMinIdealAccuracy_ = minIdeal;
        dropAngleMaxIdealAccuracy_ = maxIdeal;
    }
    float StartDropAfterAttackChance() const { return startDropAfterAttackChance_; }
    void SetStartDropAfterAttackChance(float value) { startDropAfterAttackChance_ = value; }
    float TargetEnemyWakeUpProgressForDrop() const { return targetEnemyWakeUpProgressForDrop_; }
    void SetTargetEnemyWakeUpProgressForDrop(float value) {
        targetEnemyWakeUpProgressForDrop_ = value;
    }
    /// Walked in stored order: the first key at or above a uniform draw gives the band.
    const DropProgressPercentsTable& DropProgressPercentsMap() const {
        // The keys act as cumulative chances. With keys 0.3 and 1, a draw of 0.2 takes the first
        // band and a draw of 0.5 passes over 0.3 and takes the second, so the bands come up about
        // 30 and 70 percent of the time. Keys should rise in stored order, and a last key below 1
        // leaves some draws without a band. There is no setter; the table is filled through
        // Fields.
        return dropProgressPercentsMap_;
    }

    // ---- weapons, swings and orbits ---------------------------------------------------------
    float WeaponEnterAttackDistance() const { return weaponEnterAttackDistance_; }
    // Entering and leaving the attack have separate distances, and setting one does not adjust the
    // other.
    void SetWeaponEnterAttackDistance(float value) { weaponEnterAttackDistance_ = value; }
    float WeaponExitAttackDistance() const { return weaponExitAttackDistance_; }
    void SetWeaponExitAttackDistance(float value) { weaponExitAttackDistance_ = value; }
    /// Seconds of the local wall clock between two pick-ups.
    float PickupItemCooldown() const { return pickupItemCooldown_; }
    void SetPickupItemCooldown(float value) { pickupItemCooldown_ = value; }
    /// Degrees per physics step.
    float RotationPlayerAroundSpeed() const { return rotationPlayerAroundSpeed_; }
    /// Speed (degrees per step) and the two multipliers of the carry swing.
    void SetRotationPlayerAround(float speed, float moveMultiplier, float rotationMultiplier) {
        // Being per physics step, the speed in real time follows the step length: 5 degrees per
        // step makes a full turn in 72 steps, however long those steps last. A change of the
        // physics rate changes how fast the fighter swings.
        rotationPlayerAroundSpeed_ = speed;
        rotationPlayerAroundMoveMultiplier_ = moveMultiplier;
        rotationPlayerAroundRotationMultiplier_ = rotationMultiplier;
    }
    float RotationPlayerAroundMoveMultiplier() const { return rotationPlayerAroundMoveMultiplier_; }
    float RotationPlayerAroundRotationMultiplier() const {
        return rotationPlayerAroundRotationMultiplier_;
    }
    /// Degrees per physics step.
    float RotationWeaponAroundSpeed() const { return rotationWeaponAroundSpeed_; }
    float RotationWeaponAroundMoveMultiplier() const { return rotationWeaponAroundMoveMultiplier_; }
    float RotationWeaponAroundRotationMultiplier() const {
        return rotationWeaponAroundRotationMultiplier_;
    }
    /// Speed (degrees per step) and the two multipliers of the weapon orbit.
    void SetRotationWeaponAround(float speed, float moveMultiplier, float rotationMultiplier) {
        // The weapon orbit has its own three values, so tuning it leaves the carry swing alone.
        // The order is again speed, move multiplier, rotation multiplier, and the compiler cannot
        // catch a mix-up of three floats.
        rotationWeaponAroundSpeed_ = speed;
        rotationWeaponAroundMoveMultiplier_ = moveMultiplier;
        rotationWeaponAroundRotationMultiplier_ = rotationMultiplier;
    }
    /// A squared distance (9 means 3 m).
    float DistanceToAttackWithPickedPlayer() const { return distanceToAttackWithPickedPlayer_; }
    void SetDistanceToAttackWithPickedPlayer(float value) {
        // Stored as given, so the caller does the squaring: for a reach of 2.5 m pass 6.25.
        // Passing 2.5 would mean a reach of about 1.58 m.
        distanceToAttackWithPickedPlayer_ = value;
    }
    float RunAwayInOneByOneFightOnDropStateProbability() const {
        return runAwayInOneByOneFightOnDropStateProbability_;
    }
    // Independent of the crowd chance below; a change meant for both kinds of fight has to be made
    // twice.
    void SetRunAwayInOneByOneFightOnDropStateProbability(float value) {
        runAwayInOneByOneFightOnDropStateProbability_ = value;
    }
    float RunAwayInCrowdFightOnDropStateProbability() const {
        return runAwayInCrowdFightOnDropStateProbability_;
    }
    void SetRunAwayInCrowdFightOnDropStateProbability(float value) {
        runAwayInCrowdFightOnDropStateProbability_ = value;
    }

    // ---- the older carry logic's values -------------------------------------------------------
    float DropOffsetRange() const { return dropOffsetRange_; }
    // The minimum and maximum are set one at a time, so between the two calls the pair can be
    // briefly out of order.
    float DropDistanceMin() const { return dropDistanceMin_; }
    void SetDropDistanceMin(float value) { dropDistanceMin_ = value; }
    float DropDistanceMax() const { return dropDistanceMax_; }
    void SetDropDistanceMax(float value) { dropDistanceMax_ = value; }
    // Keyed by float like DropProgressPercentsMap, but its values are Vector2 rather than bands,
    // so the tables cannot stand in for each other. This table, its offset and DropOffsetRange
    // have no setters and are filled through Fields.
    const DropProgressThresholdTable& DropProgressThresholdProbabilities() const {
        return dropProgressThresholdProbabilities_;
    }
    float DropProgressThresholdOffset() const { return dropProgressThresholdOffset_; }

    template <class V>
    void Fields(V& v) {
        // Every private member is passed on by name, in declaration order. A member left out here
        // would keep its constructor default whatever the data says.
        v("isRandomSkin", isRandomSkin_);
        v("skinGroupName", skinGroupName_);
        v("skinName", skinName_);
        v("maxMoveGroundDistance", maxMoveGroundDistance_);
        v("minimalDistanceForAttack", minimalDistanceForAttack_);
        v("maxDistanceForTakeWeapon", maxDistanceForTakeWeapon_);
        v("minimalDegreesForDropItem", minimalDegreesForDropItem_);
        v("maximumDegreesForDropItem", maximumDegreesForDropItem_);
        // From this key on the names begin with a capital, while the eight above begin with a
        // small letter. The spelling is part of the data format, so evening it out would break the
        // match with existing data.
        v("PlayerSelectionProbability", playerSelectionProbability_);
        v("WeaponSelectionProbability", weaponSelectionProbability_);
        v("ReassignTargetDistance", reassignTargetDistance_);
        v("RandomTrapSelectionProbability", randomTrapSelectionProbability_);
        v("DropAngleMin", dropAngleMin_);
        v("DropAngleMinIdealAccuracy", dropAngleMinIdealAccuracy_);
        v("DropAngleMax", dropAngleMax_);
        v("DropAngleMaxIdealAccuracy", dropAngleMaxIdealAccuracy_);
        v("StartDropAfterAttackChance", startDropAfterAttackChance_);
        v("TargetEnemyWakeUpProgressForDrop", targetEnemyWakeUpProgressForDrop_);
        v("DropProgressPercentsMap", dropProgressPercentsMap_);
        v("WeaponEnterAttackDistance", weaponEnterAttackDistance_);
        v("WeaponExitAttackDistance", weaponExitAttackDistance_);
        v("PickupItemCooldown", pickupItemCooldown_);
        v("RotationPlayerAroundSpeed", rotationPlayerAroundSpeed_);
        v("RotationPlayerAroundMoveMultiplier", rotationPlayerAroundMoveMultiplier_);
        v("RotationPlayerAroundRotationMultiplier", rotationPlayerAroundRotationMultiplier_);
        v("RotationWeaponAroundSpeed", rotationWeaponAroundSpeed_);
        v("RotationWeaponAroundMoveMultiplier", rotationWeaponAroundMoveMultiplier_);
        v("RotationWeaponAroundRotationMultiplier", rotationWeaponAroundRotationMultiplier_);
        v("DistanceToAttackWithPickedPlayer", distanceToAttackWithPickedPlayer_);
        v("RunAwayInOneByOneFightOnDropStateProbability",
          runAwayInOneByOneFightOnDropStateProbability_);
        v("RunAwayInCrowdFightOnDropStateProbability", runAwayInCrowdFightOnDropStateProbability_);
        v("DropOffsetRange", dropOffsetRange_);
        v("DropDistanceMin", dropDistanceMin_);
        v("DropDistanceMax", dropDistanceMax_);
        v("DropProgressThresholdProbabilities", dropProgressThresholdProbabilities_);
        v("DropProgressThresholdOffset", dropProgressThresholdOffset_);
    }

private:
    // Random skins are the default, so the empty names below are not read until a kind turns this
    // off.
    bool isRandomSkin_ = true;
    std::string skinGroupName_;
    std::string skinName_;
    float maxMoveGroundDistance_ = 0.3f;
    float minimalDistanceForAttack_ = 1;
    float maxDistanceForTakeWeapon_ = 5;
    // The default range runs from half a turn up to just short of two full turns.
    float minimalDegreesForDropItem_ = 180;
    float maximumDegreesForDropItem_ = 720;
    // From here on every number starts at 0 and both tables start empty. An object that was never
    // given data therefore has release windows of 0 to 0 and no drop bands to choose from.
    float playerSelectionProbability_ = 0;
    float weaponSelectionProbability_ = 0;
    float reassignTargetDistance_ = 0;
    float randomTrapSelectionProbability_ = 0;
    float dropAngleMin_ = 0;
    float dropAngleMinIdealAccuracy_ = 0;
    float dropAngleMax_ = 0;
    float dropAngleMaxIdealAccuracy_ = 0;
    float startDropAfterAttackChance_ = 0;
    float targetEnemyWakeUpProgressForDrop_ = 0;
    DropProgressPercentsTable dropProgressPercentsMap_;
    float weaponEnterAttackDistance_ = 0;
    float weaponExitAttackDistance_ = 0;
    float pickupItemCooldown_ = 0;
    float rotationPlayerAroundSpeed_ = 0;
    float rotationPlayerAroundMoveMultiplier_ = 0;
    float rotationPlayerAroundRotationMultiplier_ = 0;
    float rotationWeaponAroundSpeed_ = 0;
    float rotationWeaponAroundMoveMultiplier_ = 0;
    float rotationWeaponAroundRotationMultiplier_ = 0;
    // Compared as a squared length, so it must not be mixed with the metre values above.
    float distanceToAttackWithPickedPlayer_ = 0;
    float runAwayInOneByOneFightOnDropStateProbability_ = 0;
    float runAwayInCrowdFightOnDropStateProbability_ = 0;
    float dropOffsetRange_ = 0;
    float dropDistanceMin_ = 0;
    float dropDistanceMax_ = 0;
    DropProgressThresholdTable dropProgressThresholdProbabilities_;
    float dropProgressThresholdOffset_ = 0;
};

}  // namespace Brawnex::Characters
