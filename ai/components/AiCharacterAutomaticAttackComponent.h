#pragma once
// AiCharacterAutomaticAttackComponent: a computer fighter's punches. It
// punches the target its fight state sets (not the nearest fighter, as the
// player's does) whenever that target is conscious and within reach and the
// hands are free. Main thread.

#include "fighters/attack/CharacterAutomaticAttackComponent.h"

namespace Brawnex::Characters {

class AiCharacterAutomaticAttackComponent final : public CharacterAutomaticAttackComponent {
public:
    using CharacterAutomaticAttackComponent::CharacterAutomaticAttackComponent;
    using Inject = CharacterAutomaticAttackComponent::Inject;
};

}  // namespace Brawnex::Characters
