#pragma once
// The fighter's nickname, shown on the HUD and the results.

#include <string>

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterNicknameComponent : public ICharacterComponent {
public:
    virtual std::string Nickname() const = 0;
};

}  // namespace Brawnex::Characters
