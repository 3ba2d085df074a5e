#pragma once
// The fighter's own weapon (or none); no members of its own.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterWeaponComponent : public ICharacterComponent {};

}  // namespace Brawnex::Characters
