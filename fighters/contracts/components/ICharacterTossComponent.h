#pragma once
// The fighter's toss flight, started by toss traps.

#include "engine/math/Vector3.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterTossComponent : public ICharacterComponent {
public:
    virtual bool IsTossActive() const = 0;
    virtual void Fly(const engine::Vector3& to, const engine::Vector3& tossForce) = 0;
    virtual void StopFly() = 0;
};

}  // namespace Brawnex::Characters
