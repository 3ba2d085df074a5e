/*
 * Adds the chamber's reaction to the base trap's handling of an entering fighter, which runs
 * first.
 */
#include "world/traps/GasCameraKillTrap.h"

#include "world/traps/GasCameraTrapControl.h"

namespace Brawnex::Traps {

void GasCameraKillTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    UnconsciousTrap::OnCharacterTrapIn(character);
    if (GasCameraTrapControl* chamber = gasCameraTrapControl.get()) chamber->SetDoorCloseStatus();
}

}  // namespace Brawnex::Traps
