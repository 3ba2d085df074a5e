#pragma once
// AiBattleSnapshot: the battle as an AI fighter's worker halves see it, copied
// on the main thread once per physics step: every fighter's position and
// flags (alive, conscious, who carries it), every arena weapon's position and
// whether it is held, and the fighter's own position, hands (what they hold,
// where, and the throw power charged) and attack.
//
// The worker halves decide from these copies and never call into a fighter's
// or weapon's components, whose fields belong to the main thread; they compare
// the pointers kept here, never follow them. On the main thread, a fighter or
// weapon listed in the last copy is still alive as an object (destruction
// waits for the end of the frame), which is how the states check a target
// before they reach into it.
//
// Threads: Capture on the main thread; the lookups from any thread. One mutex
// guards the copy.

#include <mutex>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace Brawnex {
class ICharacterWeapon;
}

namespace Brawnex::Characters {

class ICharacterEntity;

class AiBattleSnapshot {
public:
    struct Fighter {
        ICharacterEntity* entity = nullptr;
        engine::Vector3 position;
        bool isAlive = false;
        bool isConscious = true;
        /// Who carries it; null when nobody does.
        ICharacterEntity* takenBy = nullptr;
    };

    struct Weapon {
        ICharacterWeapon* weapon = nullptr;
        engine::Vector3 position;
        bool isTaken = false;
    };

    /// What the fighter's hands hold.
    enum class HeldItem { None, Weapon, Fighter, Other };

    struct Own {
        engine::Vector3 position;
        bool isAttackActive = false;
        bool hasActiveItem = false;
        bool isItemPickupAvailable = false;
        HeldItem heldItem = HeldItem::None;
        /// The knocked-out fighter carried; null unless heldItem is Fighter.
        ICharacterEntity* carriedFighter = nullptr;
        /// Where the held item is; the fighter's position when nothing is held.
        engine::Vector3 heldItemPosition;
        /// The throw power charged so far, 0..1.
        float dropItemAccessProgress = 0;
    };

    /// Copies `fighters` (in this order; null entries skipped), `weapons`
    /// (null entries skipped) and `self` (main thread).
    void Capture(const ICharacterEntity& self, const std::vector<ICharacterEntity*>& fighters,
                 const std::vector<ICharacterWeapon*>& weapons);

    /// The fighter as last copied; none when it was not in the battle then.
    std::optional<Fighter> FindFighter(const ICharacterEntity* entity) const;
    std::optional<Weapon> FindWeapon(const ICharacterWeapon* weapon) const;
    Own OwnFighter() const;
    /// Every fighter copied, in capture order.
    std::vector<Fighter> Fighters() const;
    /// Every weapon copied, in capture order.
    std::vector<Weapon> Weapons() const;

private:
    mutable std::mutex mutex_;
    std::vector<Fighter> fighters_;
    std::vector<Weapon> weapons_;
    Own own_;
};

}  // namespace Brawnex::Characters
