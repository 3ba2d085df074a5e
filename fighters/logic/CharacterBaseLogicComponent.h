#pragma once
// CharacterBaseLogicComponent: the fighter's brain for one physics step, the
// base of the player's input-driven logic and of the AI brains. It walks or
// stands by the derived class's MoveDirection, keeps the ragdoll's body mode
// in step (walk or idle, unless the fighter holds something or punches),
// hands the directions to the motion component and lets the attack component
// punch whenever the hands are empty.
//
// Main thread; IsControlBlocked may be read from any thread.

#include <atomic>
#include "engine/di/Inject.h"

#include "engine/math/Vector3.h"
#include "fighters/IDataHoldable.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::Characters {

class ICharacterAttackComponent;
class ICharacterConsciousEffectComponent;
class ICharacterMotionComponent;
class ICharacterPickUpComponent;

class CharacterBaseLogicComponent : public ICharacterBaseLogicComponent {
public:
    using FighterAnimation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                                          FighterCharacterAnimationType::Value>;
    using Inject = engine::InjectCtor<IBattleService&, ICharacterEntity&,
                                      const IDataHoldable<CharacterBodyData>&>;

    CharacterBaseLogicComponent(IBattleService& battleService, ICharacterEntity& characterEntity,
                                const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable);

    /// Zero here; the derived logic supplies them.
    virtual engine::Vector3 MoveDirection() const { return {}; }
    virtual engine::Vector3 RotationDirection() const { return {}; }

    void Initialize() override {}
    void DeInitialize() override {}

    bool IsControlBlocked() const override { return isControlBlocked.load(); }
    void SetIsControlBlocked(bool value) override { isControlBlocked = value; }

    /// Nothing while control is blocked; otherwise the move animation, and
    /// unless the battle is paused or the fighter is knocked out, a walk or
    /// idle step and an attack when the hands are empty.
    void HandleBaseLogic() override;

    /// The squared length of MoveDirection is at least 1e-10.
    bool IsWalk() const;

protected:
    virtual void MoveAnimationProcess();
    virtual void TryToAttack();
    virtual void Walk();
    virtual void Idle();
    virtual void Move(const engine::Vector3& direction);
    virtual void Rotate(const engine::Vector3& direction);
    /// No held item, no punch under way and control not blocked.
    virtual bool CanChangeBodyMode() const;

    ICharacterPickUpComponent* CharacterPickUpComponent() const;
    ICharacterConsciousEffectComponent* CharacterConsciousEffectComponent() const;
    ICharacterAttackComponent* CharacterAttackComponent() const;
    ICharacterMotionComponent* CharacterMotionComponent() const;
    /// The typed animation interface; null when the slot's component has none
    /// (the giant's): play requests go through FighterAnimationRequests.
    FighterAnimation* CharacterAnimationComponent() const;

    IBattleService& battleService;
    ICharacterEntity& characterEntity;
    const CharacterBodyData& bodyData;
    std::atomic<bool> isControlBlocked{false};
};

}  // namespace Brawnex::Characters
