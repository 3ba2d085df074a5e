#pragma once
// A fighter's tuning after upgrades and difficulty (not in a slot).

#include "world/contracts/traps/TrapPointType.h"

namespace Brawnex::Characters {

class ICharacterCalculatableParamsComponent {
public:
    virtual ~ICharacterCalculatableParamsComponent() = default;
    virtual float Health() const = 0;
    virtual float Damage() const = 0;
    virtual float DistanceToDrop() const = 0;
    virtual float Accuracy() const = 0;
    virtual float WeaponPickupSelectionProbability() const = 0;
    virtual Brawnex::TrapPointType TrapPointType() const = 0;
};

}  // namespace Brawnex::Characters
