/*
 * Chooses what the fighter goes for next, an enemy or a loose weapon, and switches to the matching
 * state. A selection step captures the battle into a snapshot, filters that into two candidate
 * lists, finds the nearest entry of each and weighs the two by distance and chance.
 * TryReassignTarget later changes the choice from the same lists without a new capture, so
 * RefreshBattle must have run before it. Other states share the targets, the snapshot and the
 * listed tests kept here. The candidate and ignore lists are each guarded by a mutex, and the
 * ignore lists are tested from worker halves too.
 */
#include "ai/states/AiCharacterTargetSelectionState.h"

#include <algorithm>
#include <limits>

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterPickupWeaponState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleService.h"
#include "services/scene/RandomEvent.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/ILocationCharacterWeaponHolder.h"

namespace Brawnex::Characters {

namespace {
// Only a reservation, not a limit: an eleventh candidate makes the vector grow.
constexpr size_t kListCapacity = 10;

/// A weapon that a kill trap made vanish (until its spawner brings it back)
/// lies nowhere a fighter can take it.
bool IsInArena(const ICharacterWeapon& weapon) {
    const engine::Transform* transform = weapon.WeaponTransform();
    return transform && transform->gameObject()->activeInHierarchy();
}
}  // namespace

AiCharacterTargetSelectionState::AiCharacterTargetSelectionState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    IBattleService& battleService, ILocationCharacterWeaponHolder& locationCharacterWeaponHolder,
    ICharacterCalculatableParamsComponent& calculatableParams)
    : AiCharacterBaseLogicState(characterEntity, aiInputParameters),
      battleService(battleService),
      locationCharacterWeaponHolder(locationCharacterWeaponHolder),
      calculatableParamsComponent(calculatableParams) {
    targetPlayers.reserve(kListCapacity);
    targetWeapons.reserve(kListCapacity);
}

void AiCharacterTargetSelectionState::Initialize() {
    if (aiStateMachineBehaviour)
        characterLocationActivityState =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterLocationActivityState>();
}

// The capture must come first, since both handlers build their candidates from the snapshot it
// fills.
void AiCharacterTargetSelectionState::RefreshBattle() {
    CaptureBattle();
    HandleTargetPlayers();
    HandleTargetWeapons();
}

void AiCharacterTargetSelectionState::CaptureBattle() {
    std::vector<ICharacterEntity*> fighters;
    for (const auto& other : battleService.OtherFighters())
        if (ICharacterEntity* fighter = other.get()) fighters.push_back(fighter);
    // The player's fighter last, as the candidate list orders it.
    ICharacterEntity* player = battleService.PlayerFighter();
    // The player's fighter may already be among the others and must not be listed twice: others A
    // and P with player P stay A, P, while others A and B become A, B, P.
    if (player && std::find(fighters.begin(), fighters.end(), player) == fighters.end())
        fighters.push_back(player);
    // Kept for TryReassignTarget, where this fighter may replace a target that would otherwise be
    // held. It can be null.
    playerFighter_ = player;
    std::vector<ICharacterWeapon*> weapons;
    if (const ILocationCharacterWeaponHolderContainer* container =
            locationCharacterWeaponHolder.Container())
        for (const auto& weapon : container->Weapons())
            if (ICharacterWeapon* w = weapon.get()) weapons.push_back(w);
    // Nothing is filtered at this point: ignored fighters and taken weapons are passed in as well,
    // so that states can look up why a target is no longer worth pursuing.
    battleSnapshot_.Capture(characterEntity, fighters, weapons);
}

void AiCharacterTargetSelectionState::HandleTargetPlayers() {
    const std::vector<TargetPlayer> fighters = battleSnapshot_.Fighters();
    std::vector<TargetPlayer> candidates;
    candidates.reserve(kListCapacity);
    for (const TargetPlayer& f : fighters) {
        // Never this fighter, even when it plays the player's slot.
        if (f.entity == &characterEntity || !f.isAlive || IsPlayerContainsInIgnoreList(f.entity))
            continue;
        candidates.push_back(f);
    }
    // The list is built before locking, so readers wait only for the swap, and the ignore-list
    // mutex is never taken while this one is held. The lock is released before the old entries,
    // now in candidates, are freed.
    std::lock_guard lock(targetPlayersMutex_);
    targetPlayers.swap(candidates);
}

void AiCharacterTargetSelectionState::HandleTargetWeapons() {
    const std::vector<TargetWeapon> weapons = battleSnapshot_.Weapons();
    std::vector<TargetWeapon> candidates;
    candidates.reserve(kListCapacity);
    for (const TargetWeapon& w : weapons)
        if (!w.isTaken && IsInArena(*w.weapon) && !IsWeaponContainsInIgnoreList(w.weapon))
            candidates.push_back(w);
    std::lock_guard lock(targetWeaponsMutex_);
    targetWeapons.swap(candidates);
}

std::vector<AiCharacterTargetSelectionState::TargetPlayer>
AiCharacterTargetSelectionState::TargetPlayers() const {
    // The caller gets a copy made under the lock, so it can walk the list while a refresh replaces
    // the original.
    std::lock_guard lock(targetPlayersMutex_);
    return targetPlayers;
}

std::vector<AiCharacterTargetSelectionState::TargetWeapon>
AiCharacterTargetSelectionState::TargetWeapons() const {
    std::lock_guard lock(targetWeaponsMutex_);
    return targetWeapons;
}

// Answers for the last capture, not for this instant. Callers use it before they call into a
// stored fighter pointer, which may have outlived the fighter's part in the battle.
bool AiCharacterTargetSelectionState::IsListedFighter(const ICharacterEntity* entity) const {
    return battleSnapshot_.FindFighter(entity).has_value();
}

bool AiCharacterTargetSelectionState::IsListedWeapon(const ICharacterWeapon* weapon) const {
    return battleSnapshot_.FindWeapon(weapon).has_value();
}

engine::Transform* AiCharacterTargetSelectionState::ListedFighterBody(
    ICharacterEntity* entity) const {
    // The listing test must precede the call on entity. Null is returned both for an unlisted
    // fighter and for one without a body.
    if (!IsListedFighter(entity)) return nullptr;
    engine::Rigidbody* body = entity->CharacterRigidbody();
    return body ? body->transform() : nullptr;
}

void AiCharacterTargetSelectionState::OnStateSyncUpdate() {
    SelectTarget();
    // The state may have switched; this stale step still ends here.
    if (IsPlayerContainsInIgnoreList(PlayerTarget()) &&
        IsWeaponContainsInIgnoreList(WeaponTarget())) {
        SetMoveDirection(GetMovementDirectionWithNavigation());
        SetRotationDirection(GetRotationDirection());
    }
}

void AiCharacterTargetSelectionState::SelectTarget() {
    // A location activity that claims the fighter comes before any choice of target, and the
    // battle is then not captured in this step.
    if (characterLocationActivityState &&
        characterLocationActivityState->NeedOverrideSelectionState()) {
        if (aiStateMachineBehaviour)
            aiStateMachineBehaviour->SwitchState<AiCharacterLocationActivityState>();
        return;
    }
    RefreshBattle();
    float enemySqrDistance = 0;
    float weaponSqrDistance = 0;
    ICharacterEntity* enemy = GetNearestEnemyTarget(enemySqrDistance, false);
    ICharacterWeapon* weapon = GetNearestWeapon(weaponSqrDistance);
    // With no candidate at all the state stays current and the next synchronous step looks again.
    if (!enemy && !weapon) return;
    if (!enemy) {
        AssignWeaponTarget(weapon);
        return;
    }
    // A fighter missing from the snapshot counts as conscious here, as only known facts can mark
    // it knocked out.
    const auto enemyFacts = battleSnapshot_.FindFighter(enemy);
    const bool enemyUnconscious = enemyFacts && !enemyFacts->isConscious;
    const ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    const bool holdsItem = pickUp && pickUp->HasActiveItem();
    // Any one of these settles it for the enemy without a draw: no weapon to take, a nearest enemy
    // that is knocked out, a hand already in use, or a fighter whose weapon probability is zero.
    // That probability is only compared with zero; the odds below come from the input parameters.
    if (!weapon || enemyUnconscious || holdsItem ||
        calculatableParamsComponent.WeaponPickupSelectionProbability() == 0) {
        AssignPlayerTarget(enemy);
        return;
    }
    // The nearer one is favoured by a draw and the other is taken if the draw fails. With squared
    // distances of 4 to the enemy and 9 to the weapon, PlayerSelectionProbability is drawn and a
    // failure picks the weapon. Equal distances take the second branch and draw
    // WeaponSelectionProbability.
    if (enemySqrDistance < weaponSqrDistance) {
        if (RandomEvent::GetRandomEvent(aiInputParameters.PlayerSelectionProbability()))
            AssignPlayerTarget(enemy);
        else
            AssignWeaponTarget(weapon);
    } else if (RandomEvent::GetRandomEvent(aiInputParameters.WeaponSelectionProbability())) {
        AssignWeaponTarget(weapon);
    } else {
        AssignPlayerTarget(enemy);
    }
}

// Returns true when a new target was assigned, which also means the state switch was made. Enemies
// are tried first, and positions are those of the last capture.
bool AiCharacterTargetSelectionState::TryReassignTarget() {
    const float reach = aiInputParameters.ReassignTargetDistance();
    // Compared with squared lengths below: a reach of 3 becomes 9, so a gap of (2, 0, 2) with a
    // square of 8 is inside.
    const float sqrReach = reach * reach;
    const engine::Vector3 own = battleSnapshot_.OwnFighter().position;

    ICharacterEntity* const currentEnemy = PlayerTarget();
    ICharacterEntity* const player = playerFighter_;
    ICharacterEntity* enemy = currentEnemy;
    {
        // The inner block ends the lock before AssignPlayerTarget switches states, so no state
        // code runs while the list is locked.
        std::lock_guard lock(targetPlayersMutex_);
        auto inReach = [&](const TargetPlayer& f) {
            return f.entity && f.isAlive && (f.position - own).sqrMagnitude() <= sqrReach;
        };
        // A living target in reach is kept, or two enemies in reach would
        // swap places every step and the fight would restart each time; only
        // the player's fighter coming in reach still takes its place.
        const bool keepCurrent =
            currentEnemy && std::any_of(targetPlayers.begin(), targetPlayers.end(),
                                        [&](const TargetPlayer& f) {
                                            return f.entity == currentEnemy && inReach(f);
                                        });
        // The last match wins, not the nearest. Without a current target in reach, a list of A and
        // then P, both in reach, yields P. With A current and in reach, B is skipped but the
        // player's fighter still replaces A.
        for (const TargetPlayer& f : targetPlayers) {
            if (f.entity == currentEnemy || (keepCurrent && f.entity != player)) continue;
            if (inReach(f)) enemy = f.entity;
        }
    }
    if (enemy != currentEnemy) {
        AssignPlayerTarget(enemy);
        return true;
    }

    // Weapons are considered only when the enemy stays the same, so one call changes at most one
    // of the two targets.
    ICharacterWeapon* const currentWeapon = WeaponTarget();
    ICharacterWeapon* weapon = currentWeapon;
    {
        std::lock_guard lock(targetWeaponsMutex_);
        for (const TargetWeapon& w : targetWeapons) {
            if (w.weapon == currentWeapon) continue;
            if ((w.position - own).sqrMagnitude() <= sqrReach) weapon = w.weapon;
        }
    }
    if (weapon == currentWeapon) return false;
    AssignWeaponTarget(weapon);
    return true;
}

void AiCharacterTargetSelectionState::AssignPlayerTarget(ICharacterEntity* target) {
    // The target has to be stored before the switch, because the fight copies PlayerTarget as it
    // begins.
    SetPlayerTarget(target);
    if (aiStateMachineBehaviour) aiStateMachineBehaviour->SwitchState<AiCharacterFightState>();
}

void AiCharacterTargetSelectionState::AssignWeaponTarget(ICharacterWeapon* weapon) {
    // Stored first for the same reason: the pick-up state copies WeaponTarget in its OnStateBegin.
    SetWeaponTarget(weapon);
    if (aiStateMachineBehaviour)
        aiStateMachineBehaviour->SwitchState<AiCharacterPickupWeaponState>();
}

// Leaves the largest float in sqrDistance when it returns null. The comparison is strict, so the
// earlier entry wins a tie: squared distances 9, 4, 4 give the second fighter and 4.
ICharacterEntity* AiCharacterTargetSelectionState::GetNearestEnemyTarget(
    float& sqrDistance, bool ignoreUnconscious) const {
    sqrDistance = std::numeric_limits<float>::max();
    const engine::Vector3 own = battleSnapshot_.OwnFighter().position;
    ICharacterEntity* nearest = nullptr;
    std::lock_guard lock(targetPlayersMutex_);
    for (const TargetPlayer& f : targetPlayers) {
        if (!f.isAlive || (ignoreUnconscious && !f.isConscious)) continue;
        const float d = (f.position - own).sqrMagnitude();
        if (d < sqrDistance) {
            sqrDistance = d;
            nearest = f.entity;
        }
    }
    return nearest;
}

// Entries are not tested for being free or in the arena, since HandleTargetWeapons did that when
// it built the list.
ICharacterWeapon* AiCharacterTargetSelectionState::GetNearestWeapon(float& sqrDistance) const {
    sqrDistance = std::numeric_limits<float>::max();
    const engine::Vector3 own = battleSnapshot_.OwnFighter().position;
    ICharacterWeapon* nearest = nullptr;
    std::lock_guard lock(targetWeaponsMutex_);
    for (const TargetWeapon& w : targetWeapons) {
        const float d = (w.position - own).sqrMagnitude();
        if (d < sqrDistance) {
            sqrDistance = d;
            nearest = w.weapon;
        }
    }
    return nearest;
}

void AiCharacterTargetSelectionState::AddPlayerIntoIgnoreList(ICharacterEntity* entity) {
    // The wait must come before the lock: worker halves test this list under the same mutex, so
    // waiting for one while holding it could deadlock.
    WaitForAsyncUpdate();
    // Null is never stored, so an unset target does not count as ignored.
    if (!entity) return;
    std::lock_guard lock(playersIgnoreMutex_);
    // The candidate list is not touched here; the fighter drops out of it at the next
    // RefreshBattle.
    playersIgnoreList.insert(entity);
}

void AiCharacterTargetSelectionState::RemovePlayerFromIgnoreList(ICharacterEntity* entity) {
    WaitForAsyncUpdate();
    std::lock_guard lock(playersIgnoreMutex_);
    // Erasing a fighter that is not in the set does nothing. One that was ignored can become a
    // candidate again at the next refresh, if it is alive.
    playersIgnoreList.erase(entity);
}

void AiCharacterTargetSelectionState::AddWeaponIntoIgnoreList(ICharacterWeapon* weapon) {
    WaitForAsyncUpdate();
    if (!weapon) return;
    std::lock_guard lock(weaponsIgnoreMutex_);
    weaponsIgnoreList.insert(weapon);
}

void AiCharacterTargetSelectionState::RemoveWeaponFromIgnoreList(ICharacterWeapon* weapon) {
    WaitForAsyncUpdate();
    std::lock_guard lock(weaponsIgnoreMutex_);
    weaponsIgnoreList.erase(weapon);
}

bool AiCharacterTargetSelectionState::IsPlayerContainsInIgnoreList(
    const ICharacterEntity* entity) const {
    std::lock_guard lock(playersIgnoreMutex_);
    return playersIgnoreList.count(entity) != 0;
}

bool AiCharacterTargetSelectionState::IsWeaponContainsInIgnoreList(
    const ICharacterWeapon* weapon) const {
    std::lock_guard lock(weaponsIgnoreMutex_);
    return weaponsIgnoreList.count(weapon) != 0;
}

}  // namespace Brawnex::Characters
