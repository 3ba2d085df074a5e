#pragma once
// CharacterBaseLogicComponent: the fighter's brain for one physics step (slot
// 0). It walks or stands (keeping the ragdoll's body mode in step, unless the
// hands hold something or a punch is on), hands the directions to the motion
// and lets the attack punch while the hands are empty. While control is
// blocked (knocked out, the battle over, a tutorial bot waiting) it does
// nothing at all. The player's logic takes its directions from the input
// handler; the AI's derives from this class too and supplies its own.
//
// Main thread only.

#include "engine/math/Vector3.h"
#include "fighters/CharacterBodyData.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class CharacterBaseLogicComponent : public ICharacterBaseLogicComponent {
public:
    CharacterBaseLogicComponent(IBattleService& battleService, ICharacterEntity& characterEntity,
                                IDataHoldable<CharacterBodyData>& characterBodyDataHoldable);

    bool IsControlBlocked() const override { return isControlBlocked; }
    void SetIsControlBlocked(bool value) override { isControlBlocked = value; }

    /// Where to walk; zero stands. The base has no input: zero.
    virtual engine::Vector3 MoveDirection() const { return {}; }
    /// Where to face; zero keeps the facing.
    virtual engine::Vector3 RotationDirection() const { return {}; }
    void Initialize() override {}
    void DeInitialize() override {}
    /// One step: the move animation flag, then (in a running, unpaused battle
    /// and while conscious) Walk or Idle and, with empty hands, an attack.
    void HandleBaseLogic() override;
    virtual void MoveAnimationProcess();
    virtual void TryToAttack();
    virtual void Walk();
    virtual void Idle();
    virtual void Move(const engine::Vector3& direction);
    virtual void Rotate(const engine::Vector3& direction);
    /// False while something is held or a punch is on, and while control is blocked.
    virtual bool CanChangeBodyMode() const;

    /// The move direction's squared length is not below 1e-10 (the vectors'
    /// equality test).
    bool IsWalk() const { return MoveDirection() != engine::Vector3::zero(); }

protected:
    IBattleService& battleService;
    ICharacterEntity& characterEntity;
    const CharacterBodyData& bodyData;
    bool isControlBlocked = false;
};

}  // namespace Brawnex::Characters
