/*
 * Runs the older brain that picks its targets at random and treats a carried fighter differently
 * from other items. With an item it closes in on the target and circles it for a drawn number of
 * steps before letting go; with a fighter it walks to a spot near a kill trap and times the
 * release by the grab arrow's progress. TryPickUp draws the random values for the next drop, and
 * the drop handlers only read them. The base class supplies the tick, the target and the pick-up
 * state.
 */
#include "ai/legacy/AiCharacterLegacyNewGrabBaseLogicComponent.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/visuals/ArrowGrabEffectController.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::Characters {

AiCharacterLegacyNewGrabBaseLogicComponent::AiCharacterLegacyNewGrabBaseLogicComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    const AiInputParameters& inputParameters,
    ICharacterCalculatableParamsComponent& calculatableParams,
    engine::TickableManager& tickableManager, Traps::ITrapsManager& trapManager,
    const IDataHoldable<CharacterVisualData>& visualDataHoldable)
    : AiCharacterLegacyLogicBase(battleService, characterEntity, characterBodyDataHoldable,
                                 calculatableParams, tickableManager, trapManager),
      aiInputParameters(inputParameters),
      visualData(visualDataHoldable.Data()) {
    // Each entry's key is its weight, its value the range.
    for (const auto& entry : inputParameters.DropProgressThresholdProbabilities().list)
        dropProgressThresholdRandomPool.AddItem(entry.Value, entry.Key);
}

void AiCharacterLegacyNewGrabBaseLogicComponent::UpdateAiState() {
    switch (aiState) {
        case AiState::Fight:
            HandleFightState();
            break;
        case AiState::PickUpEnemy:
            HandlePickUpState();
            break;
        case AiState::DropEnemy: {
            // The kind of item in hand is checked at each step. Without a pick-up component the
            // plain handler runs, finds nothing held and returns to the fight.
            const ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
            if (pickUp && dynamic_cast<const Items::FighterPickableItemController*>(
                              pickUp->PickedItem()))
                HandleDropStateWithOtherFighter();
            else
                HandleDropState();
            break;
        }
        default:
            LogUnsupportedState();
            break;
    }
}

void AiCharacterLegacyNewGrabBaseLogicComponent::HandleFightState() {
    takeUpCooldownTime = engine::Time::time();
    // Its gate never opens here: the cooldown time was just reset.
    TryPickupNearestItem();
    if (HasHeldItem()) {
        aiState = AiState::PickUpEnemy;
        return;
    }
    SetDirections();
    if (IsTargetAliveAndUnconscious()) aiState = AiState::PickUpEnemy;
}

void AiCharacterLegacyNewGrabBaseLogicComponent::TryPickupNearestItem() {
    if (engine::Time::time() - takeUpCooldownTime < TAKE_UP_ITEM_COOLDOWN) return;
    TryPickUp();
}

// The base's pick-up state reaches this override through the virtual call. The values are drawn
// before the base makes its attempt, so they are ready when the drop state begins; each repeated
// attempt draws them anew.
void AiCharacterLegacyNewGrabBaseLogicComponent::TryPickUp() {
    const float range = aiInputParameters.DropOffsetRange();
    // x and z are drawn separately, so the offsets fill a square: a range of 2 allows up to 2 m
    // along each axis and about 2.83 m at a corner. Height is left alone.
    offsetToDrop = {engine::Random::Range(-range, range), 0.0f,
                    engine::Random::Range(-range, range)};
    distanceToDrop =
        engine::Random::Range(aiInputParameters.DropDistanceMin(), aiInputParameters.DropDistanceMax());
    engine::Vector2 band;
    // If the pool yields nothing, the threshold keeps its previous value. A band of 0.6 to 0.8
    // puts the threshold somewhere between those two.
    if (dropProgressThresholdRandomPool.TryTake(band))
        dropProgressThreshold = engine::Random::Range(band.x, band.y);
    AiCharacterLegacyLogicBase::TryPickUp();
}

bool AiCharacterLegacyNewGrabBaseLogicComponent::IsWithinAttackDistance(
    const engine::Vector3& toTarget) const {
    // Only the horizontal distance counts here: a target 3 m away and 4 m up is at 3 m, not 5 m.
    return Flat(toTarget).magnitude() < aiInputParameters.MinimalDistanceForAttack();
}

ICharacterEntity* AiCharacterLegacyNewGrabBaseLogicComponent::ChooseTarget(
    const std::vector<ICharacterEntity*>& candidates) {
    // Target() can pass an empty list after its filtering, and an empty list has no index to draw.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Each call counts as one orbit step, so it should run at most once per tick. The result is the
// current forward direction turned by 30 degrees about the vertical axis, its sign set by whether
// the left hand is free; as the fighter turns to follow it, the path bends into a circle.
engine::Vector3 AiCharacterLegacyNewGrabBaseLogicComponent::GetRotationAround() {
    ++rotationAroundAngle;
    const bool leftFree = bodyData.LeftHandControl().IsFree();
    const float angle = leftFree ? -ROTATION_SPEED : ROTATION_SPEED;
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) *
           characterEntity.ForwardDirection();
}

void AiCharacterLegacyNewGrabBaseLogicComponent::HandleDropState() {
    // This test also guarantees a target for the dereference below, as SetDirections keeps a
    // target that is alive.
    if (!IsTargetAlive() || !HasHeldItem()) {
        aiState = AiState::Fight;
        return;
    }
    SetDirections();
    const engine::Vector3 toTarget = target->Position() - characterEntity.Position();
    // Farther away, the approach from SetDirections stands; within this distance the orbit
    // replaces it.
    if (Flat(toTarget).magnitude() <= aiInputParameters.WeaponEnterAttackDistance()) {
        moveDirection = GetRotationAround();
        rotationDirection = moveDirection;
    }
    // The count does not restart when the target slips out of range: with a bound of 90, 60 steps
    // before a chase and 30 after it are enough.
    if (rotationAroundAngle >= rotationBound) DropAndFight();
}

void AiCharacterLegacyNewGrabBaseLogicComponent::HandleDropStateWithOtherFighter() {
    if (!IsTargetAlive() || !HasHeldItem()) {
        aiState = AiState::Fight;
        return;
    }
    const engine::Vector3 at = characterEntity.Position();
    // The offset was drawn at the pick-up, so the spot keeps the same shift from the trap's point
    // throughout the carry.
    const engine::Vector3 spot = ComputeDeadZonePosition(at) + offsetToDrop;
    const engine::Vector3 toSpot = Flat(spot - at);
    if (toSpot.magnitude() > distanceToDrop) {
        // An unconscious carrier gets a zero direction and stays where it is.
        moveDirection = IsConscious() ? toSpot.normalized() : engine::Vector3{};
        rotationDirection = moveDirection;
        return;
    }
    const ArrowGrabEffectController* arrow = visualData.ArrowGrabEffectController();
    // Without an arrow the progress reads as 0.
    const float progress = arrow ? arrow->Progress() : 0.0f;
    // With a threshold of 0.7 and an offset of 0.1, the fighter orbits below 0.6, stands still
    // from 0.6 up to 0.7 and lets go from 0.7 on. The orbit steps are counted here too, but this
    // handler does not compare them with the bound.
    if (progress < dropProgressThreshold - aiInputParameters.DropProgressThresholdOffset()) {
        moveDirection = GetRotationAround();
        rotationDirection = moveDirection;
    } else if (progress < dropProgressThreshold) {
        moveDirection = rotationDirection = {};
    } else {
        moveDirection = rotationDirection = {};
        DropAndFight();
    }
}

}  // namespace Brawnex::Characters
