/*
 * Each entry leads either to the inherited kill or to a catch that flashes the lamp and raises
 * deathCounter.
 */
#include "world/traps/HockeyCourtGoalTrapControl.h"

namespace Brawnex::Traps {

void HockeyCourtGoalTrapControl::Start() {
    KillTrap::Start();
    DisableAllLamps();
}

void HockeyCourtGoalTrapControl::DisableAllLamps() {
    deathCounter = 0;
    if (GoalSignalController* lamp = goalSignalController.get()) lamp->Initialize();
}

void HockeyCourtGoalTrapControl::OnCharacterTrapIn(Characters::CharacterControl& character) {
    if (IsEnable()) {
        Kill(character);
        return;
    }
    // A fighter still remembered from an earlier entry neither flashes the lamp nor counts again.
    if (!Remember(character)) return;
    if (GoalSignalController* lamp = goalSignalController.get()) lamp->EnableLamp();
    ++deathCounter;
}

}  // namespace Brawnex::Traps
