/*
 * Splits a fighter's pace into base speeds, which are read-only here, and multipliers that callers
 * may change.
 */
#pragma once
// The fighter's motion: moves and turns the ragdoll.

#include "engine/math/Vector3.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterMotionComponent : public ICharacterComponent {
public:
    virtual float MoveSpeed() const = 0;
    virtual float RotationSpeed() const = 0;
    // With no setter for MoveSpeed, callers of this interface slow or speed up the fighter through
    // this factor.
    virtual float MoveSpeedMultiplier() const = 0;
    virtual void SetMoveSpeedMultiplier(float value) = 0;
    virtual float RotationSpeedMultiplier() const = 0;
    virtual void SetRotationSpeedMultiplier(float value) = 0;
    virtual bool IsWalk() const = 0;
    virtual void SetIsWalk(bool value) = 0;
    virtual void Move(const engine::Vector3& direction) = 0;
    virtual void Rotate(const engine::Vector3& direction) = 0;
};

}  // namespace Brawnex::Characters
