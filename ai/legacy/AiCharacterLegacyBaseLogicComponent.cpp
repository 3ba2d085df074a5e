/*
 * Runs a fighter through fighting, picking up and dropping, one handler per physics step, so a
 * change of aiState takes effect at the next step. The base class settles the target and then
 * calls UpdateAiState; the handlers answer by setting moveDirection, rotationDirection and
 * aiState. The pick-up step is inherited, while both drop handlers end in TryDrop with a different
 * radius and strictness. TryDrop relies on the base's trap lookup, which also refreshes
 * nearestTrap.
 */
#include "ai/legacy/AiCharacterLegacyBaseLogicComponent.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/pickup/CharacterPickUpGrabWithWeaponAutoRotationComponent.h"
#include "world/traps/Trap.h"

namespace Brawnex::Characters {

AiCharacterLegacyBaseLogicComponent::AiCharacterLegacyBaseLogicComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    const AiInputParameters& inputParameters,
    ICharacterCalculatableParamsComponent& calculatableParams,
    engine::TickableManager& tickableManager, Traps::ITrapsManager& trapManager)
    : AiCharacterLegacyLogicBase(battleService, characterEntity, characterBodyDataHoldable,
                                 calculatableParams, tickableManager, trapManager),
      aiInputParameters(inputParameters) {}

void AiCharacterLegacyBaseLogicComponent::UpdateAiState() {
    switch (aiState) {
        case AiState::Fight:
            HandleFightState();
            break;
        case AiState::PickUpEnemy:
            HandlePickUpState();
            break;
        case AiState::DropEnemy:
            // Accuracy is read again at each drop step, so a change during a carry switches the
            // rule at once.
            if (characterCalculatableParamsComponent.Accuracy() >= 1.0f)
                HandleDropStateWithIdealAccuracy();
            else
                HandleDropState();
            break;
        default:
            LogUnsupportedState();
            break;
    }
}

void AiCharacterLegacyBaseLogicComponent::HandleFightState() {
    // Stamped at every fight step, so the pick-up state's 0.5 s wait counts from the last step of
    // the fight.
    takeUpCooldownTime = engine::Time::time();
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->PickUpNearestItem();
    // Something already in hand passes through the pick-up state, which hands over to the drop
    // state without waiting for the cooldown. The return leaves the previous step's directions in
    // place.
    if (HasHeldItem()) {
        aiState = AiState::PickUpEnemy;
        return;
    }
    SetDirections();
    if (IsTargetAliveAndUnconscious()) aiState = AiState::PickUpEnemy;
}

bool AiCharacterLegacyBaseLogicComponent::IsWithinAttackDistance(
    const engine::Vector3& toTarget) const {
    // The length is three-dimensional, so height counts: a target 3 m away and 4 m up is at 5 m.
    return toTarget.magnitude() < aiInputParameters.MinimalDistanceForAttack();
}

ICharacterEntity* AiCharacterLegacyBaseLogicComponent::ChooseTarget(
    const std::vector<ICharacterEntity*>& candidates) {
    return FindNearestTarget(candidates);
}

ICharacterEntity* AiCharacterLegacyBaseLogicComponent::FindNearestTarget(
    const std::vector<ICharacterEntity*>& candidates) const {
    ICharacterEntity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const engine::Vector3 at = characterEntity.Position();
    for (ICharacterEntity* candidate : candidates) {
        // Squared distances order the candidates just as real ones do and save the square root.
        // The strict comparison keeps the earlier candidate on a tie, and an empty list yields
        // null.
        const float d = (candidate->Position() - at).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    return nearest;
}

ICharacterEntity* AiCharacterLegacyBaseLogicComponent::FindRandomTarget(
    const std::vector<ICharacterEntity*>& candidates) const {
    // An empty list has no valid index, so it must be caught before the draw.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void AiCharacterLegacyBaseLogicComponent::HandleDropState() {
    if (!IsTargetAlive() || !HasHeldItem()) {
        aiState = AiState::Fight;
        return;
    }
    TryDrop(MIN_DISTANCE_TO_DROP * 2.0f, false);
}

void AiCharacterLegacyBaseLogicComponent::HandleDropStateWithIdealAccuracy() {
    if (!IsTargetAlive()) {
        aiState = AiState::Fight;
        return;
    }
    TryDrop(MIN_DISTANCE_TO_DROP, true);
}

void AiCharacterLegacyBaseLogicComponent::TryDrop(float radius, bool ideal) {
    // Yields zero inside the radius or while this fighter is not conscious, so it then stands
    // still.
    moveDirection = GetMovementDirectionToDeadZone(radius);
    rotationDirection = moveDirection;
    const engine::Vector3 at = characterEntity.Position();
    // Without a trap the fallback is the fighter's own position, which makes the distance zero and
    // atZone true.
    const engine::Vector3 zone = ComputeDeadZonePosition(at);
    const bool atZone = Flat(zone - at).magnitude() <= radius;
    if (ideal && !atZone) return;
    if (dynamic_cast<CharacterPickUpGrabWithWeaponAutoRotationComponent*>(
            characterEntity.CharacterPickUpComponent())) {
        // The time grows on every step that gets here and goes back to zero only with a drop. With
        // ideal accuracy the return above lets only steps at the trap count; otherwise the
        // carrying time counts too, though the drop itself still needs atZone.
        dropItemOffsetTime += engine::Time::fixedDeltaTime();
        if (atZone && dropItemOffsetTime >= dropItemOffsetTimeMax) {
            dropItemOffsetTime = 0.0f;
            DropAndFight();
        }
        return;
    }
    if (rotationAroundAngle < rotationBound) return;
    if (ideal) {
        const Traps::Trap* trap = nearestTrap;
        const ICharacterEntity* victim = target.get();
        if (!trap || !victim) return;
        // Both directions are flattened, so height does not affect the angle. A victim 30 degrees
        // off the trap's direction is let go; one at 40 degrees is held for another step.
        const float angle = engine::Vector3::Angle(Flat(victim->Position() - at),
                                                   Flat(trap->Position() - at));
        if (angle > DROP_ANGLE) return;
    }
    DropAndFight();
}

}  // namespace Brawnex::Characters
