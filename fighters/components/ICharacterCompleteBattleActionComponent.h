#pragma once
// What the fighter does when the battle is over.

#include "fighters/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterCompleteBattleActionComponent : public ICharacterComponent {
public:
    virtual void SetVictoryStatus() = 0;
};

}  // namespace Brawnex::Characters
