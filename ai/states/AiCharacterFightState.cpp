/*
 * Fights one target: closes in on it, swings a held item at it and hands over to another state
 * when the situation calls for it. OnStateBegin fetches the neighbouring states, copies the
 * selection's target into characterTarget and subscribes to damage and item events.
 * OnStateSyncUpdate then steers, picks up and drops, while OnStateAsyncUpdate reads the battle
 * snapshot and either requests a state switch or updates the weapon zone. The halves share
 * characterTarget and the weapon-zone and drop flags, and the item handlers keep the break
 * subscription in step with what is held.
 */
#include "ai/states/AiCharacterFightState.h"

#include <limits>

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/items/PickableItemController.h"

namespace Brawnex::Characters {

engine::Transform* AiCharacterFightState::TargetTransform() const {
    if (!targetSelectionState) return nullptr;
    // The body belongs to the selection's current target, so a target set by OnDamageReceived is
    // the one GetTargetDirection heads for.
    return targetSelectionState->ListedFighterBody(targetSelectionState->PlayerTarget());
}

// Both positions come from the snapshot, which lets the synchronous and the worker half share this
// method. The largest float, returned for a missing target, fails the reach tests and makes
// OnStateAsyncUpdate leave the weapon zone.
float AiCharacterFightState::SqrDistanceToTarget() const {
    if (!targetSelectionState) return std::numeric_limits<float>::max();
    const AiBattleSnapshot& battle = targetSelectionState->BattleSnapshot();
    const auto target = battle.FindFighter(characterTarget.load());
    if (!target) return std::numeric_limits<float>::max();
    return (target->position - battle.OwnFighter().position).sqrMagnitude();
}

engine::Vector3 AiCharacterFightState::AwayFromTarget() const {
    if (!targetSelectionState) return engine::Vector3::zero();
    const AiBattleSnapshot& battle = targetSelectionState->BattleSnapshot();
    const auto target = battle.FindFighter(characterTarget.load());
    if (!target) return engine::Vector3::zero();
    const engine::Vector3 own = battle.OwnFighter().position;
    // Height is ignored: a fighter at (3, 1, 0) and a target at (0, 0, 0) give (1, 0, 0).
    const engine::Vector3 away(own.x - target->position.x, 0.0f, own.z - target->position.z);
    const float length = away.magnitude();
    // Right on top of the target any way out will do.
    return length > 1e-4f ? away / length : -characterEntity.ForwardDirection();
}

void AiCharacterFightState::OnStateBegin() {
    if (!aiStateMachineBehaviour) return;
    characterLocationActivityState =
        aiStateMachineBehaviour->GetStateInstance<AiCharacterLocationActivityState>();
    targetSelectionState =
        aiStateMachineBehaviour->GetStateInstance<AiCharacterTargetSelectionState>();
    characterTarget = targetSelectionState ? targetSelectionState->PlayerTarget() : nullptr;
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        damageReceived_.Attach(live->OnDamageReceived(), aiStateMachineBehaviour,
                               [this](ICharacterEntity& attacker) { OnDamageReceived(attacker); });
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent()) {
        itemPicked_.Attach(pickUp->onItemPicked(), aiStateMachineBehaviour,
                           [this](IPickableItemController& item) { OnItemPicked(item); });
        itemDrop_.Attach(pickUp->OnItemDrop(), aiStateMachineBehaviour,
                         [this](IPickableItemController& item) { OnItemDrop(item); });
        // An item already in hand was picked up before the subscription above, so its break event
        // has to be attached here.
        AttachBreak(pickUp->PickedItem());
    }
}

void AiCharacterFightState::OnStateSyncUpdate() {
    if (!aiStateMachineBehaviour || !targetSelectionState) return;
    ICharacterEntity* target = characterTarget.load();
    // The rest of the step still runs on this ended fight.
    if (!target) aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();

    if (ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent())
        attack->SetAttackTarget(targetSelectionState->IsListedFighter(target) ? target : nullptr);
    ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    if (pickUp) {
        pickUp->PickUpNearestItem();
        if (isDropItemTriggerActive.exchange(false)) pickUp->DropCurrentItem(false);
    }

    if (pickUp && pickUp->HasActiveItem() && isStayInWeaponAttackZone.load()) {
        const engine::Vector3 around =
            engine::Quaternion::AngleAxis(-aiInputParameters.RotationWeaponAroundSpeed(),
                                          engine::Vector3::up()) *
            characterEntity.ForwardDirection();
        // Pressed within half the punching reach, two short weapons turn with
        // their targets and land no blow (two armed fighters orbited each other
        // unhurt for good): the fighter backs off while it swings, so the weapon
        // comes round into the target.
        const float reach = 0.5f * aiInputParameters.MinimalDistanceForAttack();
        // With MinimalDistanceForAttack at 2, backing off starts at a distance of 1. Only the walk
        // changes; the rotation below keeps following the swing.
        const engine::Vector3 walk = SqrDistanceToTarget() <= reach * reach
                                         ? AwayFromTarget()
                                         : around;
        SetMoveDirection(walk * aiInputParameters.RotationWeaponAroundMoveMultiplier());
        SetRotationDirection(around * aiInputParameters.RotationWeaponAroundRotationMultiplier());
        return;
    }
    // The move direction has to be stored first, because the base GetRotationDirection returns the
    // stored value.
    SetMoveDirection(GetMovementDirectionWithNavigation());
    SetRotationDirection(GetRotationDirection());
}

engine::Vector3 AiCharacterFightState::GetMovementDirectionWithNavigation() {
    if (!characterTarget.load() || !TargetTransform() || IsOnAnotherCharacter())
        return GetRandomDirection();
    const float reach = aiInputParameters.MinimalDistanceForAttack();
    // Inside the reach the fighter sidesteps to its right with a half-length vector instead of
    // pressing closer: with a reach of 2, a distance of 1.5 is compared as 2.25 against 4 and
    // sidesteps.
    if (SqrDistanceToTarget() <= reach * reach) return characterEntity.RightDirection() * 0.5f;
    return GetTargetDirection();
}

// The checks run in order of priority, and a branch that requests a state switch returns at once,
// so a later check can't replace the request with its own.
void AiCharacterFightState::OnStateAsyncUpdate() {
    AiCharacterTargetSelectionState* selection = targetSelectionState;
    if (!aiStateMachineBehaviour || !selection) return;
    if (selection->TryReassignTarget()) return;

    const AiBattleSnapshot& battle = selection->BattleSnapshot();
    const AiBattleSnapshot::Own own = battle.OwnFighter();
    // A location activity may take over only while no attack is under way.
    if (!own.isAttackActive && characterLocationActivityState &&
        characterLocationActivityState->NeedOverrideFightState()) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterLocationActivityState>();
        return;
    }
    ICharacterEntity* target = characterTarget.load();
    const auto playerTarget = battle.FindFighter(selection->PlayerTarget());
    if (!playerTarget || !playerTarget->isAlive ||
        selection->IsPlayerContainsInIgnoreList(target)) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
        return;
    }
    // Tested before the target's own condition, so a victim held by this fighter doesn't reach the
    // takenBy branch below and turn the fighter into its own target.
    if (own.heldItem == AiBattleSnapshot::HeldItem::Fighter) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterDropEnemyState>();
        return;
    }
    if (const auto facts = battle.FindFighter(target); facts && !facts->isConscious) {
        if (!facts->takenBy) {
            if (own.hasActiveItem) {
                if (auto* pickupEnemy =
                        aiStateMachineBehaviour->GetStateInstance<AiCharacterPickupEnemyState>())
                    pickupEnemy->ResetPickupCooldown();
                isDropItemTriggerActive = true;
            }
            aiStateMachineBehaviour->SwitchStateAsync<AiCharacterPickupEnemyState>();
            return;
        }
        // Someone else already holds the victim, so the carrier becomes the target both in the
        // selection and here; the zone test below then measures the distance to the carrier.
        selection->SetPlayerTarget(facts->takenBy);
        characterTarget = facts->takenBy;
    }

    const float sqrDistance = SqrDistanceToTarget();
    const float enter = aiInputParameters.WeaponEnterAttackDistance();
    const float exit = aiInputParameters.WeaponExitAttackDistance();
    // Separate thresholds keep the flag from flickering at the edge: with an enter distance of 2
    // and an exit distance of 3, a target at 2.5 leaves the flag as it was.
    if (!isStayInWeaponAttackZone.load() && sqrDistance <= enter * enter)
        isStayInWeaponAttackZone = true;
    else if (isStayInWeaponAttackZone.load() && exit * exit <= sqrDistance)
        isStayInWeaponAttackZone = false;
}

void AiCharacterFightState::OnDamageReceived(ICharacterEntity& attacker) {
    if (targetSelectionState) targetSelectionState->SetPlayerTarget(&attacker);
}

void AiCharacterFightState::OnItemPicked(IPickableItemController& item) {
    // A picked-up fighter leads straight to the drop state; other items are passed on to be
    // watched for breaking.
    if (dynamic_cast<IFighterPickableItemController*>(&item)) {
        if (aiStateMachineBehaviour)
            aiStateMachineBehaviour->SwitchStateAsync<AiCharacterDropEnemyState>();
        return;
    }
    AttachBreak(&item);
}

void AiCharacterFightState::OnItemDrop(IPickableItemController& item) {
    // Dropping something other than the watched item leaves its break subscription in place.
    if (breakingItem_.get() == dynamic_cast<Items::PickableItemController*>(&item)) DetachBreak();
}

void AiCharacterFightState::OnBreakItem() {
    DetachBreak();
    if (aiStateMachineBehaviour)
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
}

void AiCharacterFightState::AttachBreak(IPickableItemController* item) {
    auto* pickable = dynamic_cast<Items::PickableItemController*>(item);
    if (!pickable || dynamic_cast<IFighterPickableItemController*>(item)) return;
    // One item is watched at a time, so the earlier subscription is released before breakingItem_
    // is overwritten; DetachBreak needs the old reference to choose how.
    DetachBreak();
    breakingItem_ = pickable;
    breakItem_.Attach(pickable->onBreakItem, aiStateMachineBehaviour,
                      [this](Items::PickableItemController&, engine::Vector3) { OnBreakItem(); });
}

void AiCharacterFightState::DetachBreak() {
    // The event is a member of the item, so detaching needs the item to be there; with a null
    // reference the subscription is just forgotten.
    if (breakingItem_.get())
        breakItem_.Detach();
    else
        breakItem_.Forget();
    breakingItem_ = nullptr;
}

void AiCharacterFightState::DetachAll() {
    damageReceived_.Detach();
    itemPicked_.Detach();
    itemDrop_.Detach();
    DetachBreak();
}

}  // namespace Brawnex::Characters
