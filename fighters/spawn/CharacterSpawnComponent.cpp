#include "fighters/spawn/CharacterSpawnComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

void CharacterSpawnComponent::Initialize() {
    if (engine::GameObject* root = characterEntity.RootObject()) spawnPoint = root->transform();
}

void CharacterSpawnComponent::ReturnCharacterToSpawnPoint() {
    engine::Transform* point = spawnPoint.get();
    if (!point) return;
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (!body) return;
    body->SetVelocity(engine::Vector3::zero());
    engine::Transform* bodyTransform = body->transform();
    bodyTransform->SetPosition(point->position());
    bodyTransform->SetLocalRotation(point->localRotation());
}

}  // namespace Brawnex::Characters
