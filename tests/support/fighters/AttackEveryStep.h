#pragma once
// The base logic's part in a fight, for tests without one: one attack
// decision per physics step.

#include "engine/core/MonoBehaviour.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"

namespace Brawnex::Characters::test {

class AttackEveryStep : public engine::MonoBehaviour {
public:
    ICharacterAttackComponent* attack = nullptr;
    void FixedUpdate() override {
        if (attack) attack->Attack();
    }
};

}  // namespace Brawnex::Characters::test
