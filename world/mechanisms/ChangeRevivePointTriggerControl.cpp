/*
 * Gives the player's spawn component a new spawn point when the player's main body enters the
 * trigger.
 */
#include "world/mechanisms/ChangeRevivePointTriggerControl.h"

#include "fighters/CharacterMainBoneElement.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"

namespace Brawnex::World {

void ChangeRevivePointTriggerControl::OnTriggerEnter(engine::Collider& other) {
    Characters::CharacterControl* fighter =
        Characters::CharacterMainBoneElement::MainBodyCharacter(other);
    if (!fighter || fighter->CharacterType() != Characters::CharacterType::Player) return;
    Characters::ICharacterSpawnComponent* spawn = fighter->CharacterSpawnComponent();
    // Without a spawn component or a new point, the old revive point stays.
    if (spawn && newRevivePoint) spawn->SetSpawnPoint(newRevivePoint->SpawnPoint());
    // A checkpoint left enabled sets its point again on each entry, so the last one entered
    // counts.
    if (!isDisableAfterTriggered) return;
    if (collider) collider->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Brawnex::World
