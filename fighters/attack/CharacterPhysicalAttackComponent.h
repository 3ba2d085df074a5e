#pragma once
// CharacterPhysicalAttackComponent: an attack component that never attacks.
// It keeps a damage of 0 and the target it is given; nothing binds it.

#include "fighters/contracts/components/ICharacterAttackComponent.h"

namespace Brawnex::Characters {

class CharacterPhysicalAttackComponent final : public ICharacterAttackComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}
    bool IsAttackActive() const override { return false; }
    float Damage() const override { return 0; }
    ICharacterEntity* AttackTarget() const override { return attackTarget; }
    void SetAttackTarget(ICharacterEntity* value) override { attackTarget = value; }
    void Attack() override {}
    void StopAttack() override {}
    void EnableHandAttack() override {}
    void DisableHandAttack() override {}

private:
    ICharacterEntity* attackTarget = nullptr;
};

}  // namespace Brawnex::Characters
