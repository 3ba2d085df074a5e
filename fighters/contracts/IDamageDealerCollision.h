#pragma once
// A damage dealer (DamageDealerCollision) as the arena world's items drive
// it: a weapon activates its dealer for its holder and counts the landed hits
// through onCharacterAttacked; a knocked-out fighter's body dealers are
// switched on and off as it is carried and thrown. The dealer sits on the
// item's or body part's scene object.

#include "engine/core/Event.h"
#include "world/contracts/items/ItemGameplayParametersData.h"

namespace Brawnex::Characters {

class ICharacterEntity;

class IDamageDealerCollision {
public:
    virtual ~IDamageDealerCollision() = default;

    /// Raised after each landed hit.
    virtual engine::Event<>& onCharacterAttacked() = 0;
    /// Enables the dealer acting for `fighter` (the attacker).
    virtual void ActivateDamageCollision(ICharacterEntity* fighter, bool canMakeThrowDamage) = 0;
    /// Disables it; forgets the fighter only when asked.
    virtual void DeactivateDamageCollision(bool needDeleteFighterInfo) = 0;
    /// Takes the damage multiplier, the default throw multiplier, the throw
    /// bands and the velocity impulse multiplier.
    virtual void SetDamageDealerParameters(const ItemGameplayParametersData& data) = 0;
};

}  // namespace Brawnex::Characters
