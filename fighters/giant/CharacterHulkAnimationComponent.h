#pragma once
// CharacterHulkAnimationComponent: the giant's animation, in the animation
// slot while giant mode lasts. It offers only the plain animation interface
// and direct setters of the animator parameters named in the template's
// CharacterAnimationData; its punch is the giant punch bool
// (HalkPunchAnimationName), held while the punch is on. The base logic,
// motion and attack reach the setters through FighterAnimationRequests.

#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/animation/CharacterAnimationData.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class CharacterHulkAnimationComponent final : public ICharacterAnimationComponent<> {
public:
    using Inject = engine::InjectCtor<IBattleService&, IDataHoldable<CharacterAnimationData>&>;

    CharacterHulkAnimationComponent(IBattleService& battleService,
                                    IDataHoldable<CharacterAnimationData>& animationDataHoldable);

    /// Plays the hands' idle state.
    void Initialize() override;
    /// Lets go of the giant punch.
    void DeInitialize() override;

    bool IsAnimationPunchReleased() const override;
    void SetAnimatorActive(bool isActive) override;

    /// The move bool; never on while the battle is paused.
    void SetMoveAnimationActive(bool isActive);
    /// With the animator enabled: the giant punch bool.
    void SetInteractAnimationActive(bool isActive);
    void SetItemGrabAnimationActive(bool isActive);
    void SetMovementValueAnimation(float value);
    void SetRotationValueAnimation(float value);

private:
    IBattleService& battleService;
    const CharacterAnimationData& animationData;
};

}  // namespace Brawnex::Characters
