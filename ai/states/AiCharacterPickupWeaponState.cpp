/*
 * Leads the fighter to a chosen weapon and takes it. OnStateBegin subscribes to hits and waking
 * up, squares the reach and copies the selection's weapon; DetachAll ends the subscriptions when
 * the state ends or is torn down. The worker half gives up on a weapon that is gone, taken or
 * ignored, reacts to whatever the hand already holds, and raises the trigger in reach. The
 * synchronous half turns the trigger into a grab and sets movement, backing off when the weapon is
 * too close to be taken.
 */
#include "ai/states/AiCharacterPickupWeaponState.h"

#include <limits>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/pickup/GrabPickUpComponentBase.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

namespace {

/// True when every part a hand could hold `item` by lies within
/// `blockDistance` of `from`: the hand refuses it from there.
bool IsWithinPickupBlock(const IPickableItemController& item, const engine::Vector3& from,
                         float blockDistance) {
    // With a block distance of 0.5, parts at 0.3 and 0.7 give false, since the second can be held,
    // while parts at 0.3 and 0.4 give true. A distance of zero blocks nothing, and an item without
    // pickable bodies is not reported as blocked.
    return blockDistance > 0 && item.ItemPickableRigidbodies().Count() > 0 &&
           GrabPickUpComponentBase::ChoosePickablePart(item, from, blockDistance,
                                                       std::numeric_limits<float>::max()) ==
               ItemPickablePart::None;
}

}  // namespace

AiCharacterPickupWeaponState::AiCharacterPickupWeaponState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    const CharacterBaseParameters& baseParameters)
    : AiCharacterBaseLogicState(characterEntity, aiInputParameters),
      baseParameters(baseParameters) {}

engine::Transform* AiCharacterPickupWeaponState::TargetTransform() const {
    ICharacterWeapon* weapon = weaponTarget.load();
    // The stored pointer is used only after it was found in the snapshot, as the weapon may have
    // left the battle since the state began.
    if (!targetSelectionState || !targetSelectionState->IsListedWeapon(weapon)) return nullptr;
    return weapon->WeaponTransform();
}

void AiCharacterPickupWeaponState::OnStateBegin() {
    if (!aiStateMachineBehaviour) return;
    targetSelectionState =
        aiStateMachineBehaviour->GetStateInstance<AiCharacterTargetSelectionState>();
    characterLocationActivityState =
        aiStateMachineBehaviour->GetStateInstance<AiCharacterLocationActivityState>();
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        damageReceived_.Attach(live->OnDamageReceived(), aiStateMachineBehaviour,
                               [this](ICharacterEntity& attacker) { OnDamageReceived(attacker); });
    if (ICharacterConsciousEffectComponent* conscious =
            characterEntity.CharacterConsciousEffectComponent())
        playerConscious_.Attach(conscious->OnPlayerConscious(), aiStateMachineBehaviour,
                                [this](ICharacterEntity&) { OnPlayerConscious(); });
    pickupSqrDistance = baseParameters.itemPickupDistance * baseParameters.itemPickupDistance;
    // TargetTransform and the worker's ignore-list test read this copy, while the grab and the
    // snapshot lookup ask the selection for its present WeaponTarget.
    weaponTarget = targetSelectionState ? targetSelectionState->WeaponTarget() : nullptr;
}

void AiCharacterPickupWeaponState::OnStateSyncUpdate() {
    if (!aiStateMachineBehaviour || !targetSelectionState) return;
    ICharacterWeapon* weapon = targetSelectionState->WeaponTarget();
    if (!weapon) return;
    auto* item = dynamic_cast<IPickableItemController*>(weapon);
    ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    // The exchange stands first so that the trigger is cleared even when the weapon is no longer
    // listed; a stale raise then cannot cause a later grab.
    if (isPickupWeaponTriggerActive.exchange(false) &&
        targetSelectionState->IsListedWeapon(weapon)) {
        // The rest of the step still runs on this ended state.
        if (item && pickUp && pickUp->TryPickupItem(item))
            aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();
    }
    engine::Vector3 move = GetMovementDirectionWithNavigation();
    // A fighter that came this near while it could not take the weapon (its
    // pick-up locked after a drop) would stand on it for good, the hand
    // refusing it from there: it steps back into reach instead.
    const engine::Rigidbody* ownBody = characterEntity.CharacterRigidbody();
    // Stepping back is only for a hand that could take the weapon now. While the pick-up is locked
    // the fighter keeps its normal movement.
    if (item && ownBody && pickUp && pickUp->IsItemPickupAvailable() &&
        IsWithinPickupBlock(*item, ownBody->transform()->position(),
                            baseParameters.itemPickupBlockDistance)) {
        const engine::Vector3 away = -GetTargetDirection();
        // When the direction to the target comes out as zero there is nothing to reverse, so the
        // fighter backs away from where it faces.
        move = away.sqrMagnitude() > 0 ? away : -characterEntity.ForwardDirection();
    }
    SetMoveDirection(move);
    SetRotationDirection(GetRotationDirection());
}

void AiCharacterPickupWeaponState::OnStateAsyncUpdate() {
    AiCharacterTargetSelectionState* selection = targetSelectionState;
    if (!aiStateMachineBehaviour || !selection) return;
    // Asked before everything else, so a location activity that wants control wins even over a
    // weapon already in reach.
    if (characterLocationActivityState &&
        characterLocationActivityState->NeedOverridePickupWeaponState()) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterLocationActivityState>();
        return;
    }
    const AiBattleSnapshot& battle = selection->BattleSnapshot();
    const auto weapon = battle.FindWeapon(selection->WeaponTarget());
    if (!weapon || weapon->isTaken ||
        selection->IsWeaponContainsInIgnoreList(weaponTarget.load())) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
        return;
    }
    const AiBattleSnapshot::Own own = battle.OwnFighter();
    if (own.heldItem == AiBattleSnapshot::HeldItem::Fighter) {
        // The carried fighter is made PlayerTarget before the switch is requested, so the target
        // is in place whenever the switch happens.
        selection->SetPlayerTarget(own.carriedFighter);
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterDropEnemyState>();
        return;
    }
    if (own.heldItem == AiBattleSnapshot::HeldItem::Weapon) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
        return;
    }
    // There is no return after the raise: reassignment still runs in the same pass and may choose
    // another target. Its result is not needed, because it makes the switch itself.
    if ((weapon->position - own.position).sqrMagnitude() <= pickupSqrDistance.load())
        isPickupWeaponTriggerActive = true;
    selection->TryReassignTarget();
}

void AiCharacterPickupWeaponState::OnDamageReceived(ICharacterEntity& attacker) {
    // The fight begins with the enemy the fighter had; the attacker comes next.
    if (aiStateMachineBehaviour) aiStateMachineBehaviour->SwitchState<AiCharacterFightState>();
    // Setting this before the switch would make the attacker the enemy of the starting fight,
    // since the fight copies PlayerTarget when it begins.
    if (targetSelectionState) targetSelectionState->SetPlayerTarget(&attacker);
}

void AiCharacterPickupWeaponState::OnPlayerConscious() {
    if (aiStateMachineBehaviour)
        aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();
}

// Reached from both OnStateEnd and Deinitialize, so it can run when nothing is attached any more.
void AiCharacterPickupWeaponState::DetachAll() {
    damageReceived_.Detach();
    playerConscious_.Detach();
}

}  // namespace Brawnex::Characters
