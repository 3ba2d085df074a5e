#pragma once
// Marker of fighter components: every component in a fighter's twenty slots
// is one.

#include "fighters/contracts/IComponent.h"

namespace Brawnex::Characters {

class ICharacterComponent : public Core::IComponent {};

}  // namespace Brawnex::Characters
