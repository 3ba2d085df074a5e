/*
 * Tracks the main bodies of fighters who enter while the trap is enabled and accelerates them in
 * FixedUpdate. Disabling it stops the drag but keeps the list, so those still inside are carried
 * again once it is enabled.
 */
#include "world/traps/MovementTrap.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"

namespace Brawnex::Traps {

void MovementTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    if (!IsEnable()) return;
    engine::Rigidbody* body = character.CharacterRigidbody();
    if (!body) return;
    if (std::none_of(characterRigidbodies.begin(), characterRigidbodies.end(),
                     [&](const auto& r) { return r.get() == body; }))
        characterRigidbodies.emplace_back(body);
}

void MovementTrap::OnCharacterTrapOut(Characters::CharacterControl& character) {
    engine::Rigidbody* body = character.CharacterRigidbody();
    // Also sweeps out references that have become null, which FixedUpdate merely skips.
    std::erase_if(characterRigidbodies, [&](const auto& r) { return !r || r.get() == body; });
}

void MovementTrap::FixedUpdate() {
    if (!IsEnable()) return;
    for (const auto& ref : characterRigidbodies)
        if (engine::Rigidbody* body = ref.get())
            body->AddForce(directionMight * body->mass() / MASS_DECREASE_MULTIPLIER,
                           engine::ForceMode::Acceleration);
}

void MovementTrap::OnDestroy() {
    characterRigidbodies.clear();
    Trap::OnDestroy();
}

}  // namespace Brawnex::Traps
