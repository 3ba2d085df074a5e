/*
 * Filters trigger contacts down to a fighter's main body and passes them on as a scene event.
 */
#include "world/mechanisms/PlayerTriggerControl.h"

#include "engine/core/GameObject.h"
#include "fighters/CharacterMainBoneElement.h"

namespace Brawnex::World {

void PlayerTriggerControl::OnTriggerEnter(engine::Collider& other) {
    Characters::CharacterControl* fighter =
        Characters::CharacterMainBoneElement::MainBodyCharacter(other);
    if (!fighter) return;
    if (isCheckOnlyPlayer && fighter->CharacterType() != Characters::CharacterType::Player)
        return;
    OnPlayerTriggered.Invoke();
    // Comes after the event, so listeners run while this object is still active.
    if (isDisableAfterTriggered) gameObject()->SetActive(false);
}

}  // namespace Brawnex::World
