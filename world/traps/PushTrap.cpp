/*
 * Acts once on entry and tracks nobody, so staying inside brings no further push.
 */
#include "world/traps/PushTrap.h"

#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "world/traps/InteractableObjectElement.h"

namespace Brawnex::Traps {

void PushTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    if (!IsEnable()) return;
    Characters::ICharacterLiveComponent* live = character.CharacterLiveComponent();
    // A dead fighter is neither knocked out nor pushed.
    if (!live || !live->IsAlive()) return;
    if (auto* conscious = character.CharacterConsciousEffectComponent()) conscious->SetUnconscious();
    // The mass factor gives every fighter the same speed change: might 3 along a unit direction
    // adds 3 m/s at any mass. pushDirection is not normalized, so its length scales the push.
    if (engine::Rigidbody* body = character.CharacterRigidbody())
        body->AddForce(pushDirection * pushMight * body->mass(), engine::ForceMode::Impulse);
}

void PushTrap::OnInteractableObjectTrapIn(InteractableObjectElement& element) {
    if (!IsEnable()) return;
    // Without the mass factor, the same might of 3 moves a 10 kg prop at only 0.3 m/s.
    if (engine::Rigidbody* body = element.ObjectRigidbody())
        body->AddForce(pushDirection * pushMight, engine::ForceMode::Impulse);
}

}  // namespace Brawnex::Traps
