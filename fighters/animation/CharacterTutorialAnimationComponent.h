#pragma once
// CharacterTutorialAnimationComponent: the reduced animation of the tutorial
// bots. It offers only the plain animation interface and a few direct
// setters; the bot never shows walking or a movement value.

#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/animation/CharacterAnimationData.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"

namespace Brawnex::Characters {

class CharacterTutorialAnimationComponent final : public ICharacterAnimationComponent<> {
public:
    using Inject = engine::InjectCtor<IDataHoldable<CharacterAnimationData>&>;
    explicit CharacterTutorialAnimationComponent(
        IDataHoldable<CharacterAnimationData>& animationDataHoldable);

    void Initialize() override {}
    void DeInitialize() override {}

    bool IsAnimationPunchReleased() const override;
    void SetAnimatorActive(bool isActive) override;

    /// Always clears the move bool.
    void SetMoveAnimationActive(bool isActive);
    /// With the animator enabled: the punch bool, and the punch trigger (no
    /// cooldown).
    void SetInteractAnimationActive(bool isActive);
    void SetItemGrabAnimationActive(bool isActive);
    /// Always writes 0.
    void SetMovementValueAnimation(float value);
    void SetRotationValueAnimation(float value);

private:
    const CharacterAnimationData& animationData;
};

}  // namespace Brawnex::Characters
