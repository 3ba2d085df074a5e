#pragma once
// CharacterAnimationComponent: the fighters' normal animation (slot 1). It
// turns actions (walk, punch, hold, grab, throw, dance) and values (movement,
// rotation, throw power) into the animator parameters named in the
// template's CharacterAnimationData. A punch start sets the punch trigger at
// most once per PunchAnimationCooldown seconds of game time (scaled, so the
// cooldown stretches in slow motion); ending the punch clears the cooldown.

#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/animation/CharacterAnimationData.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class CharacterAnimationComponent final
    : public ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                          FighterCharacterAnimationType::Value> {
public:
    using Action = FighterCharacterAnimationType::Action;
    using Value = FighterCharacterAnimationType::Value;
    using Inject = engine::InjectCtor<IBattleService&, IDataHoldable<CharacterAnimationData>&>;

    CharacterAnimationComponent(IBattleService& battleService,
                                IDataHoldable<CharacterAnimationData>& animationDataHoldable);

    /// Plays the hands' idle state.
    void Initialize() override;
    void DeInitialize() override;

    bool IsAnimationPunchReleased() const override;
    void SetAnimatorActive(bool isActive) override;
    void PlayAnimation(Action animationType, bool isActive) override;
    void SetAnimationValue(Value animationType, float value) override;

    /// Game time of the last punch trigger (0: none since the last punch end).
    float LastPunchTime() const { return lastPunchTime; }

private:
    void Punch(engine::Animator& animator, bool isActive);

    IBattleService& battleService;
    const CharacterAnimationData& animationData;
    engine::Tween punchCooldownTween;
    float lastPunchTime = 0;
};

}  // namespace Brawnex::Characters
