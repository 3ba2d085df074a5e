/*
 * Sets a fighter's move speed multiplier on entry and resets it on exit, keeping no list of who is
 * inside.
 */
#include "world/traps/SlowdownTrap.h"

#include "fighters/CharacterControl.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::Traps {

void SlowdownTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    if (!IsEnable()) return;
    if (auto* motion = character.CharacterMotionComponent())
        motion->SetMoveSpeedMultiplier(slowdownSpeedMultiplier);
}

void SlowdownTrap::OnCharacterTrapOut(Characters::CharacterControl& character) {
    // Writes the fighter's own default, not the value it had before entering.
    if (auto* motion = character.CharacterMotionComponent())
        motion->SetMoveSpeedMultiplier(
            character.CharacterBaseParameters().DefaultMoveSpeedMultiplier());
}

}  // namespace Brawnex::Traps
