/*
 * Records at start-up where a fighter stands and how high its main body hangs above that place,
 * then uses both to put the body back there.
 */
#include "fighters/spawn/CharacterSpawnComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

void CharacterSpawnComponent::Initialize() {
    engine::GameObject* root = characterEntity.RootObject();
    if (!root) return;
    spawnPoint = root->transform();
    // With a root at y 0 and the body at y 0.9 the height is 0.9, so a point later moved to y 3
    // brings the body back at y 3.9. Without a body it stays 0.
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
        bodyHeight = body->transform()->position().y - root->transform()->position().y;
}

void CharacterSpawnComponent::ReturnCharacterToSpawnPoint() {
    engine::Transform* point = spawnPoint.get();
    if (!point) return;
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (!body) return;
    // Otherwise the fighter would carry the speed of its fall into the revival.
    body->SetVelocity(engine::Vector3::zero());
    engine::Transform* bodyTransform = body->transform();
    bodyTransform->SetPosition(point->position() + engine::Vector3::up() * bodyHeight);
    bodyTransform->SetLocalRotation(point->localRotation());
}

}  // namespace Brawnex::Characters
