/*
 * Turns a fighter into a transform to follow and follows it each frame; a derived state sets
 * cameraTarget, normally from BodyOf, before LateTick has any effect.
 */
#include "world/camera/TargetCameraState.h"

#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"

namespace Brawnex {

engine::Transform* TargetCameraState::BodyOf(const Characters::ICharacterEntity* fighter) {
    engine::Rigidbody* body = fighter ? fighter->CharacterRigidbody() : nullptr;
    return body ? body->transform() : nullptr;
}

void TargetCameraState::LateTick() {
    if (engine::Transform* target = cameraTarget.get())
        Follow(target->position(), cameraOffset, cameraSpeed);
}

}  // namespace Brawnex
