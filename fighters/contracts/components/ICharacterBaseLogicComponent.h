#pragma once
// The fighter's base logic: walks or stands and triggers the attack each
// physics step, for the player (input) or the AI.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterBaseLogicComponent : public ICharacterComponent {
public:
    virtual bool IsControlBlocked() const = 0;
    virtual void SetIsControlBlocked(bool value) = 0;
    virtual void HandleBaseLogic() = 0;
};

}  // namespace Brawnex::Characters
