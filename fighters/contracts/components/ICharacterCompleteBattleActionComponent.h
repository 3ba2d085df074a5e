#pragma once
// What the fighter does when the battle is over.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterCompleteBattleActionComponent : public ICharacterComponent {
public:
    virtual void SetVictoryStatus() = 0;
};

}  // namespace Brawnex::Characters
