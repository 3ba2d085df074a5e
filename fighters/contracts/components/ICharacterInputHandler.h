#pragma once
// The player's input as the base logic reads it: the walking direction on the
// ground plane and whether the finger was lifted. A component of the player's
// fighter, but not one of its twenty slots: the player's base logic
// initialises it.

#include "engine/math/Vector3.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterInputHandler : public ICharacterComponent {
public:
    /// Zero, or unit length turned by the camera (times its scale).
    virtual engine::Vector3 TargetDirection() const = 0;
    virtual bool WasInputReleased() const = 0;
};

}  // namespace Brawnex::Characters
