/*
 * Sends a fighter after the nearest enemy while its special power is active. Initialize subscribes
 * to the power's start and end: the start schedules the flag that allows movement, the end
 * switches the machine to target selection. OnStateSyncUpdate chases only when the power is active
 * and that flag is set. The weapon pick-up hook runs on the worker, so it relies on the time and
 * power state that OnAsyncUpdateStarting stores beforehand, and on a generator of its own.
 */
#include "ai/locations/AiCharacterLaboratoryActivityState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterSpecialAbilitiesComponent.h"
#include "services/scene/RandomEvent.h"

namespace Brawnex::Characters {

AiCharacterLaboratoryActivityState::AiCharacterLaboratoryActivityState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    const AiCharacterLaboratoryActivityStateSettings& settings)
    : AiCharacterLocationActivityState(characterEntity, aiInputParameters),
      activityStateSettings(settings) {
    // Its own settings are the arena's until the container hands them over.
    baseStateSettings = std::make_shared<AiCharacterLaboratoryActivityStateSettings>(settings);
}

// The ability may be gone by now (the fighter's container drops them in its
// own order): Deinitialize lets go of it.
AiCharacterLaboratoryActivityState::~AiCharacterLaboratoryActivityState() {
    // The pending call captures this, so it must not outlive the object.
    delayedEffectActivationTween.Kill();
}

void AiCharacterLaboratoryActivityState::Initialize() {
    AiCharacterLocationActivityState::Initialize();
    // The engine's generator is used just once, here; afterwards the worker draws from
    // workerRandom_ without touching it.
    workerRandom_.seed(static_cast<unsigned>(engine::Random::Range(1, 2147483647)));
    // Drops subscriptions from an earlier Initialize, so a repeated call does not leave the
    // handlers registered twice.
    Unsubscribe();
    ICharacterSpecialAbilitiesComponent* abilities =
        characterEntity.CharacterSpecialAbilitiesComponent();
    characterHulkPowerSpecialAbility =
        abilities ? abilities->GetSpecialAbility<CharacterHulkPowerSpecialAbility>() : nullptr;
    // A fighter without this ability keeps a null pointer: IsPowerActive is then false, both
    // drawing hooks refuse and the update does nothing.
    if (!characterHulkPowerSpecialAbility) return;
    activateHandle_ =
        characterHulkPowerSpecialAbility->OnActivate().Subscribe([this] { OnPowerActivate(); });
    deactivateHandle_ = characterHulkPowerSpecialAbility->OnDeactivate().Subscribe(
        [this] { OnPowerDeactivate(); });
}

void AiCharacterLaboratoryActivityState::Deinitialize() {
    delayedEffectActivationTween.Kill();
    Unsubscribe();
    AiCharacterLocationActivityState::Deinitialize();
}

// Clearing the pointer makes a second call harmless, and from then on IsPowerActive reports false.
void AiCharacterLaboratoryActivityState::Unsubscribe() {
    if (!characterHulkPowerSpecialAbility) return;
    characterHulkPowerSpecialAbility->OnActivate().Unsubscribe(activateHandle_);
    characterHulkPowerSpecialAbility->OnDeactivate().Unsubscribe(deactivateHandle_);
    characterHulkPowerSpecialAbility = nullptr;
}

bool AiCharacterLaboratoryActivityState::IsPowerActive() const {
    return characterHulkPowerSpecialAbility && characterHulkPowerSpecialAbility->IsActive();
}

void AiCharacterLaboratoryActivityState::OnPowerActivate() {
    // A new activation restarts the delay, so at most one call is pending. The flag it sets does
    // not depend on this being the current state; OnStateEnd clears it.
    delayedEffectActivationTween.Kill();
    delayedEffectActivationTween = engine::Tween::DelayedCall(
        activityStateSettings.DelayBeforeAttackEnemy,
        [this] { isMovementToTargetAvailiable = true; }, true);
}

void AiCharacterLaboratoryActivityState::OnPowerDeactivate() {
    if (aiStateMachineBehaviour)
        aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();
}

bool AiCharacterLaboratoryActivityState::NeedOverrideSelectionState() const {
    // Tested before the draw, so no chance is rolled while the power is off. This reads the live
    // ability, unlike the pick-up hook, which uses the stored step value.
    if (!IsPowerActive()) return false;
    return RandomEvent::GetRandomEvent(activityStateSettings.SelectionStateOverrideProbability);
}

bool AiCharacterLaboratoryActivityState::NeedOverridePickupWeaponState() const {
    if (!powerActiveAtStep_.load(std::memory_order_relaxed)) return false;
    const float now = stepTime_.load(std::memory_order_relaxed);
    // With a cooldown of 2 s and a last draw at 10, a call at 11.5 is refused and one at 12 draws.
    // The last time starts at 0, so the first 2 s of game time are refused too.
    if (now - runtimeStateOverrideLastTime.load(std::memory_order_relaxed) <
        activityStateSettings.RuntimeStateOverrideTryTimeCooldown)
        return false;
    // Stored before the result is known: a failed draw uses up the cooldown as well, which keeps a
    // hook asked every step from soon succeeding whatever the probability.
    runtimeStateOverrideLastTime.store(now, std::memory_order_relaxed);
    // Uniform in [0, 1], both ends, as the chance rolls draw.
    const float draw = static_cast<float>(workerRandom_() - workerRandom_.min()) /
                       static_cast<float>(workerRandom_.max() - workerRandom_.min());
    // The comparison includes equality, so a probability of 1 passes even on a draw of exactly 1.
    return activityStateSettings.WeaponPickupStateOverrideProbability >= draw;
}

void AiCharacterLaboratoryActivityState::OnAsyncUpdateStarting() {
    stepTime_.store(engine::Time::time(), std::memory_order_relaxed);
    powerActiveAtStep_.store(IsPowerActive(), std::memory_order_relaxed);
}

void AiCharacterLaboratoryActivityState::OnStateSyncUpdate() {
    // Returns without touching the move direction; the fighter is explicitly stopped only below,
    // when no enemy body is found.
    if (!IsPowerActive() || !isMovementToTargetAvailiable) return;
    float sqrDistance = 0.0f;
    ICharacterEntity* enemy =
        targetSelectionState ? targetSelectionState->GetNearestEnemyTarget(sqrDistance, true)
                             : nullptr;
    // A non-null enemy can only have come from targetSelectionState, so the pointer needs no
    // second check. The body is taken from the selection's list rather than from the enemy itself.
    engine::Transform* body = enemy ? targetSelectionState->ListedFighterBody(enemy) : nullptr;
    if (!body) {
        SetMoveDirection(engine::Vector3::zero());
        return;
    }
    if (ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent())
        attack->SetAttackTarget(enemy);
    // Set before the direction is requested, so that TargetTransform already reports this step's
    // enemy.
    target = body;
    const engine::Vector3 direction = GetMovementDirectionWithNavigation();
    SetMoveDirection(direction);
    SetRotationDirection(direction);
}

}  // namespace Brawnex::Characters
