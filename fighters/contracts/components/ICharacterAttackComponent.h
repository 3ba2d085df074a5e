#pragma once
// The fighter's attack: punches a target in reach.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterEntity;

class ICharacterAttackComponent : public ICharacterComponent {
public:
    virtual bool IsAttackActive() const = 0;
    virtual float Damage() const = 0;
    /// Null when there is none.
    virtual ICharacterEntity* AttackTarget() const = 0;
    virtual void SetAttackTarget(ICharacterEntity* value) = 0;
    virtual void Attack() = 0;
    virtual void StopAttack() = 0;
    virtual void EnableHandAttack() = 0;
    virtual void DisableHandAttack() = 0;
};

}  // namespace Brawnex::Characters
