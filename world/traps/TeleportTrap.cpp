/*
 * Funnels the three kinds of entrant into one Teleport call, which checks, moves, plays the sound
 * and then notifies. Exits need no work because nothing is remembered about who entered.
 */
#include "world/traps/TeleportTrap.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"
#include "world/items/PickableItemController.h"
#include "world/traps/InteractableObjectElement.h"

namespace Brawnex::Traps {

void TeleportTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    // A fighter without a body passes null, which Teleport ignores.
    engine::Rigidbody* body = character.CharacterRigidbody();
    Teleport(body ? body->transform() : nullptr);
}

void TeleportTrap::OnItemTrapIn(Items::PickableItemController& item) {
    Teleport(item.transform());
}

void TeleportTrap::OnInteractableObjectTrapIn(InteractableObjectElement& element) {
    Teleport(element.transform());
}

void TeleportTrap::Teleport(engine::Transform* moved) {
    if (!IsEnable() || !moved || !teleportPoint) return;
    moved->SetPosition(teleportPoint->position());
    if (auto* sounds = TrapSoundController()) sounds->PlayTeleportSound();
    // Raised after the move, so listeners find the object already at its destination.
    OnTeleportObject.Invoke(*teleportPoint);
}

}  // namespace Brawnex::Traps
