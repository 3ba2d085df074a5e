#pragma once
// AiCharacterLaboratoryActivityState: a computer fighter under the giant
// power hunts the nearest awake enemy. The selection hook (a fresh draw each
// time) and the weapon pick-up hook (a draw at most once per cooldown of game
// time) send it here; DelayBeforeAttackEnemy seconds after its power starts
// it chases, and when the power ends it is sent to target selection from
// whatever state it is in. The hooks answer false while the power is off:
// nothing but the power's end takes the fighter out of this state, so
// entering it without the power would leave it standing for the battle's
// rest. With nobody left to hunt it stands still.
//
// Threads: the weapon pick-up hook runs on the worker half; it reads the game
// time and the power's state the brain's step recorded and draws from the state's own generator
// (seeded from the engine's on the main thread). Everything else is main
// thread.

#include <atomic>
#include <random>

#include "ai/locations/AiCharacterLaboratoryActivityStateSettings.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace Brawnex::Characters {

class ISpecialAbility;

class AiCharacterLaboratoryActivityState final : public AiCharacterLocationActivityState {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&,
                                      const AiCharacterLaboratoryActivityStateSettings&>;
    AiCharacterLaboratoryActivityState(ICharacterEntity& characterEntity,
                                       const AiInputParameters& aiInputParameters,
                                       const AiCharacterLaboratoryActivityStateSettings& settings);
    ~AiCharacterLaboratoryActivityState() override;

    /// Wires the zones, then watches the fighter's giant power.
    void Initialize() override;
    void Deinitialize() override;

    bool NeedOverrideSelectionState() const override;
    bool NeedOverridePickupWeaponState() const override;
    bool NeedOverrideFightState() const override { return false; }

    void OnStateEnd() override { isMovementToTargetAvailiable = false; }
    /// Chases while the power is active and its delay has passed.
    void OnStateSyncUpdate() override;
    /// Records the step's game time for the worker half's hook.
    void OnAsyncUpdateStarting() override;

    /// The enemy being chased.
    engine::Transform* TargetTransform() const override { return target.get(); }
    bool IsMovementToTargetAvailiable() const { return isMovementToTargetAvailiable; }

private:
    bool IsPowerActive() const;
    void OnPowerActivate();
    void OnPowerDeactivate();
    void Unsubscribe();

    AiCharacterLaboratoryActivityStateSettings activityStateSettings;
    ISpecialAbility* characterHulkPowerSpecialAbility = nullptr;
    engine::EventHandle activateHandle_{};
    engine::EventHandle deactivateHandle_{};
    engine::Ref<engine::Transform> target;
    mutable std::atomic<float> runtimeStateOverrideLastTime{0.0f};
    bool isMovementToTargetAvailiable = false;
    engine::Tween delayedEffectActivationTween;

    std::atomic<float> stepTime_{0.0f};
    std::atomic<bool> powerActiveAtStep_{false};
    mutable std::minstd_rand workerRandom_;
};

}  // namespace Brawnex::Characters
