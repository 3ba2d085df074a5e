#pragma once
// The player's input as the base logic reads it (not a component, not in a
// slot).

#include "engine/math/Vector3.h"

namespace Brawnex::Characters {

class ICharacterInputHandler {
public:
    virtual ~ICharacterInputHandler() = default;
    virtual engine::Vector3 TargetDirection() const = 0;
    virtual bool WasInputReleased() const = 0;
};

}  // namespace Brawnex::Characters
