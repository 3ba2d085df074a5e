#pragma once
// SharkCharacterAttackComponent: the shark's attack as the fighters' contract
// sees it. The shark's states bite by themselves, so it is always active,
// deals the largest damage and does nothing when asked to attack.

#include <limits>

#include "ai/shark/SharkParameters.h"
#include "engine/di/Inject.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"

namespace Brawnex::AI {

class SharkCharacterAttackComponent final : public Characters::ICharacterAttackComponent {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&, const SharkParameters&>;
    SharkCharacterAttackComponent(Characters::ICharacterEntity& characterEntity,
                                  const SharkParameters& sharkParameters)
        : characterEntity(characterEntity), sharkParameters(sharkParameters) {}

    bool IsAttackActive() const override { return true; }
    float Damage() const override { return std::numeric_limits<float>::max(); }
    Characters::ICharacterEntity* AttackTarget() const override { return attackTarget; }
    void SetAttackTarget(Characters::ICharacterEntity* value) override { attackTarget = value; }
    void Attack() override {}
    void StopAttack() override {}
    void EnableHandAttack() override {}
    void DisableHandAttack() override {}
    void BeamShoot() {}
    void Initialize() override {}
    void DeInitialize() override {}

private:
    Characters::ICharacterEntity& characterEntity;
    const SharkParameters& sharkParameters;
    Characters::ICharacterEntity* attackTarget = nullptr;
};

}  // namespace Brawnex::AI
