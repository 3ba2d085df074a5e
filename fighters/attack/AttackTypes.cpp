/*
 * Makes CharacterHitBoxController known to the engine under its full string name once
 * RegisterAttackTypes is called.
 */
#include "fighters/attack/AttackTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "fighters/CharacterControl.h"
#include "fighters/attack/CharacterHitBoxController.h"

namespace Brawnex::Characters {

void RegisterAttackTypes() {
    engine::RegisterComponent<CharacterHitBoxController, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterHitBoxController");
}

}  // namespace Brawnex::Characters
