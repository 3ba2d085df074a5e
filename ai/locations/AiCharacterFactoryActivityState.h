#pragma once
// AiCharacterFactoryActivityState: a computer fighter near an arm of the fire
// pit's door switch walks along it, opening the pit when an enemy stands
// near its middle, or closing it when the fighter and its target are on
// opposite sides of it. The fight, weapon pick-up and enemy pick-up hooks
// answer CanUsePitArm; as the current state it leaves for target selection
// as soon as that turns false. The arm chosen first in a visit stays its arm.
//
// Threads: the hooks run on the brain's worker half too. There they read what
// the step copied before the task began (the fighter's and its target's
// positions and the pit's status: a switch may toggle the pit, and the
// fighters move, while the task runs), the target-selection lists under
// their lock and the points copied at construction; the chosen arm is
// guarded by its own mutex. On the main thread they read the live values.
// The synchronous update is main-thread only.

#include <mutex>
#include <optional>
#include <vector>

#include "ai/locations/AiCharacterFactoryActivityStateSettings.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "engine/math/Vector3.h"

namespace Brawnex::Characters {

class AiCharacterFactoryActivityState final : public AiCharacterLocationActivityState {
public:
    using ArmPoints = Module::General::SerializablePair<engine::Vector3, engine::Vector3>;

    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&,
                                      const AiCharacterFactoryActivityStateSettings&>;
    /// Copies the world positions of every point.
    AiCharacterFactoryActivityState(ICharacterEntity& characterEntity,
                                    const AiInputParameters& aiInputParameters,
                                    const AiCharacterFactoryActivityStateSettings& settings);

    bool NeedOverridePickupWeaponState() const override { return CanUsePitArm(); }
    bool NeedOverrideFightState() const override { return CanUsePitArm(); }
    bool NeedOverridePickupEnemyState() const override { return CanUsePitArm(); }

    /// Forgets the arm.
    void OnStateBegin() override;
    /// Copies what the hooks read on the worker half.
    void OnAsyncUpdateStarting() override;
    /// Walks to the arm's start point, then to its end point.
    void OnStateSyncUpdate() override;

    /// Within ArmInteractDistance of the nearest arm's start point, and the pit
    /// needs opening or closing. Chooses the working arm when it has none.
    bool CanUsePitArm() const;
    /// Closed, and an enemy strictly within PitAreaInteractDistance of its middle.
    bool NeedOpenPit() const;
    /// Open, and the fighter and its target (the weapon target first) on
    /// opposite sides of it along x; false without a target.
    bool NeedClosePit() const;

    std::optional<ArmPoints> TargetArmPointPair() const;
    bool IsStartArmPointReached() const { return isStartArmPointReached; }

private:
    /// What the hooks read: the live values, or on the worker the step's copies.
    struct Facts {
        engine::Vector3 own;
        bool wasPitOpened = false;
        bool hasTarget = false;
        engine::Vector3 target;
    };
    Facts LiveFacts() const;
    Facts CurrentFacts() const;
    bool NeedOpenPit(const Facts& facts) const;
    bool NeedClosePit(const Facts& facts) const;

    AiCharacterFactoryActivityStateSettings activityStateSettings;
    /// Written before the task starts, read by it only.
    Facts stepFacts_;
    mutable std::mutex targetArmMutex_;
    mutable std::optional<ArmPoints> targetArmPointPair;
    bool isStartArmPointReached = false;
    std::vector<ArmPoints> armPointsPairs;
    engine::Vector3 pitAreaPoint;
    engine::Vector3 bottomAreaPoint;
    engine::Vector3 topAreaPoint;
};

}  // namespace Brawnex::Characters
