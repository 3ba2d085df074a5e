#pragma once
// The fighter's device vibration on punches.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterVibrationComponent : public ICharacterComponent {
public:
    virtual void ActivatePunchVibration() = 0;
};

}  // namespace Brawnex::Characters
