/*
 * Approaches a knocked-out enemy and grabs it in two halves. The worker half judges the enemy by
 * the battle snapshot and either leaves for selection, fight or drop, or raises an atomic flag
 * once it is in reach. The next synchronous step consumes that flag, tries the grab and switches
 * to the drop state if it succeeds. OnStateBegin has to run first: it fetches the selection state,
 * without which both halves return at once, and squares the reach.
 */
#include "ai/states/AiCharacterPickupEnemyState.h"

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

AiCharacterPickupEnemyState::AiCharacterPickupEnemyState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    const CharacterBaseParameters& baseParameters)
    : AiCharacterBaseLogicState(characterEntity, aiInputParameters),
      baseParameters(baseParameters) {}

engine::Transform* AiCharacterPickupEnemyState::TargetTransform() const {
    if (!targetSelectionState) return nullptr;
    return targetSelectionState->ListedFighterBody(targetSelectionState->PlayerTarget());
}

// The clock is called at once, so it must not be empty. This also gives asyncUpdateNow_ a reading
// of the new clock before any task has started.
void AiCharacterPickupEnemyState::SetWallClock(WallClock clock) {
    wallClock_ = std::move(clock);
    asyncUpdateNow_ = wallClock_().time_since_epoch().count();
}

void AiCharacterPickupEnemyState::OnAsyncUpdateStarting() {
    asyncUpdateNow_ = wallClock_().time_since_epoch().count();
}

int64_t AiCharacterPickupEnemyState::Now() const {
    if (aiStateMachineBehaviour && aiStateMachineBehaviour->IsInAsyncUpdate())
        return asyncUpdateNow_.load();
    return wallClock_().time_since_epoch().count();
}

void AiCharacterPickupEnemyState::ResetPickupCooldown() { pickUpCooldownTime = Now(); }

// With a cooldown of 3 seconds, 2.5 elapsed seconds give false and 3.0 give true. The kNoCooldown
// test comes first because subtracting INT64_MIN from the present time would overflow.
bool AiCharacterPickupEnemyState::IsPickUpAvailable() const {
    const int64_t start = pickUpCooldownTime.load();
    if (start == kNoCooldown) return true;
    const auto elapsed = std::chrono::system_clock::duration(Now() - start);
    return std::chrono::duration<double>(elapsed).count() >= aiInputParameters.PickupItemCooldown();
}

void AiCharacterPickupEnemyState::OnStateBegin() {
    if (aiStateMachineBehaviour)
        targetSelectionState =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterTargetSelectionState>();
    // Squared once so that the worker can compare squared lengths without a root: a distance of
    // 1.5 is kept as 2.25.
    pickupSqrDistance = baseParameters.itemPickupDistance * baseParameters.itemPickupDistance;
    // A worker half may have raised it after the last pick-up of the state.
    isPickupEnemyTriggerActive = false;
}

void AiCharacterPickupEnemyState::OnStateSyncUpdate() {
    if (!aiStateMachineBehaviour || !targetSelectionState) return;
    // Reading and clearing in one step uses up each raise once. If the grab fails, the worker has
    // to raise the flag again before another try.
    if (isPickupEnemyTriggerActive.exchange(false)) {
        ICharacterEntity* target = targetSelectionState->PlayerTarget();
        ICharacterPickableComponent* pickable = targetSelectionState->IsListedFighter(target)
                                                    ? target->CharacterPickableComponent()
                                                    : nullptr;
        IPickableItemController* item = pickable ? pickable->PickableItemController() : nullptr;
        ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
        // The rest of the step still runs on this ended state.
        if (item && pickUp && pickUp->TryPickupItem(item))
            aiStateMachineBehaviour->SwitchState<AiCharacterDropEnemyState>();
    }
    SetMoveDirection(GetMovementDirectionWithNavigation());
    SetRotationDirection(GetRotationDirection());
}

void AiCharacterPickupEnemyState::OnStateAsyncUpdate() {
    AiCharacterTargetSelectionState* selection = targetSelectionState;
    if (!aiStateMachineBehaviour || !selection) return;
    const AiBattleSnapshot& battle = selection->BattleSnapshot();
    ICharacterEntity* target = selection->PlayerTarget();
    const auto facts = battle.FindFighter(target);
    // The empty test stands first because the rest dereferences facts. An enemy carried by this
    // very fighter passes here and is handled below.
    if (!facts || !facts->isAlive || selection->IsPlayerContainsInIgnoreList(target) ||
        (facts->takenBy && facts->takenBy != &characterEntity)) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
        return;
    }
    // Tested before the carrying check, so an enemy that has woken up leads to a fight even while
    // this fighter carries it.
    if (facts->isConscious) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterFightState>();
        return;
    }
    if (facts->takenBy == &characterEntity) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterDropEnemyState>();
        return;
    }
    const AiBattleSnapshot::Own own = battle.OwnFighter();
    // When a pick-up is allowed but the enemy is still too far, the state stays and keeps walking.
    // Only a cooldown or an unavailable hand sends it back to selection.
    if (IsPickUpAvailable() && own.isItemPickupAvailable) {
        if ((facts->position - own.position).sqrMagnitude() <= pickupSqrDistance.load())
            isPickupEnemyTriggerActive = true;
        return;
    }
    aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
}

}  // namespace Brawnex::Characters
