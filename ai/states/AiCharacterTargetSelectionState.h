#pragma once
// AiCharacterTargetSelectionState: the first state of every AI fighter. It
// chooses between the nearest enemy and the nearest free weapon and hands the
// fighter to the fight or the weapon pick-up state. Whatever state is current,
// it rebuilds every physics step, just before the brain's worker task starts,
// the battle snapshot the worker halves decide from and, from it, the two
// candidate lists: living enemies outside the ignore zones (the player's fighter last) and free weapons outside them. It
// keeps the ignore sets the arena's zones fill and the chosen targets
// PlayerTarget and WeaponTarget, which the other states read and overwrite.
//
// Threads: built, refreshed, selecting and switching on the main thread. The
// candidate lists and the ignore sets are each guarded by their own mutex,
// held by every rebuild and read; PlayerTarget and WeaponTarget are atomic.
// TryReassignTarget and every read here may run on a worker; a switch asked
// there becomes the brain's deferred request.

#include <atomic>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "ai/states/AiBattleSnapshot.h"
#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex {
class IBattleService;
class ILocationCharacterWeaponHolder;
}  // namespace Brawnex

namespace Brawnex::Characters {

class AiCharacterLocationActivityState;
class ICharacterCalculatableParamsComponent;

class AiCharacterTargetSelectionState : public AiCharacterBaseLogicState {
public:
    using TargetPlayer = AiBattleSnapshot::Fighter;
    using TargetWeapon = AiBattleSnapshot::Weapon;

    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&, IBattleService&,
                                      ILocationCharacterWeaponHolder&,
                                      ICharacterCalculatableParamsComponent&>;

    AiCharacterTargetSelectionState(ICharacterEntity& characterEntity,
                                    const AiInputParameters& aiInputParameters,
                                    IBattleService& battleService,
                                    ILocationCharacterWeaponHolder& locationCharacterWeaponHolder,
                                    ICharacterCalculatableParamsComponent& calculatableParams);

    // ---- targets (any thread) ----------------------------------------------------------
    /// The chosen enemy; null for none.
    ICharacterEntity* PlayerTarget() const { return playerTarget_.load(); }
    void SetPlayerTarget(ICharacterEntity* value) { playerTarget_ = value; }
    /// The chosen weapon; null for none.
    ICharacterWeapon* WeaponTarget() const { return weaponTarget_.load(); }
    void SetWeaponTarget(ICharacterWeapon* value) { weaponTarget_ = value; }

    /// Copies of the candidate lists as last rebuilt, taken under their locks.
    std::vector<TargetPlayer> TargetPlayers() const;
    std::vector<TargetWeapon> TargetWeapons() const;
    /// The battle as last copied (the other states' worker halves read it).
    const AiBattleSnapshot& BattleSnapshot() const { return battleSnapshot_; }
    /// Whether the fighter or weapon was in the last copy: on the main thread,
    /// the check before reaching into it (it is still an object then).
    bool IsListedFighter(const ICharacterEntity* entity) const;
    bool IsListedWeapon(const ICharacterWeapon* weapon) const;
    /// A listed fighter's main body (main thread); null otherwise.
    engine::Transform* ListedFighterBody(ICharacterEntity* entity) const;

    // ---- state ------------------------------------------------------------------------------
    /// Fetches the arena's state.
    void Initialize() override;
    void OnStateBegin() override { SelectTarget(); }
    /// Selects; walks back toward the spawn point only while both targets
    /// are inside ignore zones.
    void OnStateSyncUpdate() override;
    /// Rebuilds the snapshot and both lists (no worker of the brain runs then).
    void OnAsyncUpdateStarting() override { RefreshBattle(); }
    /// Rebuilds the snapshot and both lists (main thread).
    void RefreshBattle();

    /// The arena's override, or the nearest enemy or weapon by the fighter's
    /// odds (main thread; the assignment switches at once). Stays put when
    /// there is neither.
    void SelectTarget();
    /// A new enemy, else a new free weapon, within ReassignTargetDistance of
    /// the fighter (the last one in list order wins, so the player's fighter
    /// beats the others): assigns it and answers true. A living enemy target
    /// within that distance is kept unless the player's fighter is in it too.
    /// From the worker halves.
    bool TryReassignTarget();
    /// Sets the target and switches to the fight state.
    void AssignPlayerTarget(ICharacterEntity* target);
    /// Sets the target and switches to the weapon pick-up state.
    void AssignWeaponTarget(ICharacterWeapon* weapon);

    /// The nearest living candidate (skipping the knocked-out ones when
    /// asked); the earlier one on a tie. Null, with the largest float, when
    /// there is none.
    ICharacterEntity* GetNearestEnemyTarget(float& sqrDistance, bool ignoreUnconscious) const;
    ICharacterWeapon* GetNearestWeapon(float& sqrDistance) const;

    // ---- ignore zones (main thread adds and removes, after the running worker
    // half; any thread reads) -------------------------------------------------------
    void AddPlayerIntoIgnoreList(ICharacterEntity* entity);
    void RemovePlayerFromIgnoreList(ICharacterEntity* entity);
    void AddWeaponIntoIgnoreList(ICharacterWeapon* weapon);
    void RemoveWeaponFromIgnoreList(ICharacterWeapon* weapon);
    bool IsPlayerContainsInIgnoreList(const ICharacterEntity* entity) const;
    bool IsWeaponContainsInIgnoreList(const ICharacterWeapon* weapon) const;

protected:
    /// Copies the battle (its fighters, the arena's weapons, this fighter).
    void CaptureBattle();
    void HandleTargetPlayers();
    void HandleTargetWeapons();

private:
    IBattleService& battleService;
    ILocationCharacterWeaponHolder& locationCharacterWeaponHolder;
    ICharacterCalculatableParamsComponent& calculatableParamsComponent;
    AiCharacterLocationActivityState* characterLocationActivityState = nullptr;

    AiBattleSnapshot battleSnapshot_;

    mutable std::mutex targetPlayersMutex_;
    std::vector<TargetPlayer> targetPlayers;
    mutable std::mutex targetWeaponsMutex_;
    std::vector<TargetWeapon> targetWeapons;

    mutable std::mutex playersIgnoreMutex_;
    std::unordered_set<const ICharacterEntity*> playersIgnoreList;
    mutable std::mutex weaponsIgnoreMutex_;
    std::unordered_set<const ICharacterWeapon*> weaponsIgnoreList;

    /// The player's fighter as last copied (reassignment prefers it).
    std::atomic<ICharacterEntity*> playerFighter_{nullptr};
    std::atomic<ICharacterEntity*> playerTarget_{nullptr};
    std::atomic<ICharacterWeapon*> weaponTarget_{nullptr};
};

}  // namespace Brawnex::Characters
