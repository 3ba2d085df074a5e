/*
 * Answers an entry with sound and light, placing the sound before the horn plays; a missing body,
 * sound controller or lamp skips just its own step.
 */
#include "world/traps/HockeyGoalFakeKillTrap.h"

#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"

namespace Brawnex::Traps {

void HockeyGoalFakeKillTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    if (engine::Rigidbody* body = character.CharacterRigidbody())
        SetTrapSoundPosition(body->position());
    if (Audio::TrapSoundController* sounds = TrapSoundController()) sounds->PlayHockeyGoalSound();
    if (GoalSignalController* lamp = goalSignal.get()) lamp->EnableLamp();
}

}  // namespace Brawnex::Traps
