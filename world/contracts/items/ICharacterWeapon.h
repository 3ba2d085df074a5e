#pragma once
// A weapon as the AI, the HUD's weapon marker and the fighters' pick-up see
// it: whether it is held, where it is and how many hits it has left. The
// arena's and the fighters' own weapons (WeaponController) implement it; a
// pick-able item is a weapon when it is one of these.
//
// Threads: Position and Rotation are per-frame copies that the AI's worker
// tasks may read; everything else is main-thread only.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "world/contracts/items/ItemGameplayParametersData.h"

namespace Brawnex {

class ICharacterWeapon {
public:
    virtual ~ICharacterWeapon() = default;

    virtual bool IsTaken() const = 0;
    virtual engine::Transform* WeaponTransform() const = 0;
    virtual engine::Vector3 Position() const = 0;
    /// Euler angles in degrees.
    virtual engine::Vector3 Rotation() const = 0;
    /// Hits a fresh weapon has before it breaks.
    virtual int AttackCounterMax() const = 0;
    /// Hits left.
    virtual int AttackCounter() const = 0;
    /// Hands the hit tuning to the weapon's damage dealer and sets the hit count.
    virtual void SetWeaponParameters(const ItemGameplayParametersData& data) = 0;
};

}  // namespace Brawnex
