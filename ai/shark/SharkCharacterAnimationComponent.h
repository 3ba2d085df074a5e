#pragma once
// SharkCharacterAnimationComponent: the shark's two animator triggers (hop
// and bite) and the switch of its animator.
//
// Main thread.

#include "ai/shark/SharkAnimationData.h"
#include "ai/shark/SharkAnimationType.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"

namespace Brawnex::AI {

class SharkCharacterAnimationComponent final
    : public Characters::ICharacterAnimationComponent<SharkAnimationType::Action,
                                                      SharkAnimationType::Value> {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&,
                                      const Characters::IDataHoldable<SharkAnimationData>&>;
    SharkCharacterAnimationComponent(Characters::ICharacterEntity& characterEntity,
                                     const Characters::IDataHoldable<SharkAnimationData>& data)
        : characterEntity(characterEntity), animationData(data.Data()) {}

    /// Attack and Jump set their triggers (the flag is ignored); any other
    /// action logs "{0} {1} is not valid!".
    void PlayAnimation(SharkAnimationType::Action action, bool isActive) override;
    void SetAnimationValue(SharkAnimationType::Value, float) override {}
    bool IsAnimationPunchReleased() const override { return false; }
    void SetAnimatorActive(bool isActive) override;
    void Initialize() override {}
    void DeInitialize() override {}

private:
    Characters::ICharacterEntity& characterEntity;
    const SharkAnimationData& animationData;
};

}  // namespace Brawnex::AI
