/*
 * Turns a target into the horizontal direction a fighter walks: TargetTransform feeds
 * ComputeTargetPosition, GetNavMeshPath replaces that goal with the path's next corner, and
 * GetTargetDirection normalises the way there. Derived states redirect this chain by overriding
 * TargetTransform. The target reference sits behind a mutex, while the path buffer is a plain
 * member reused by each query, so navigation has to stay on one thread.
 */
#include "ai/states/AiCharacterBaseLogicState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"

namespace Brawnex::Characters {

AiCharacterBaseLogicState::AiCharacterBaseLogicState(ICharacterEntity& characterEntity,
                                                     const AiInputParameters& aiInputParameters)
    : characterEntity(characterEntity), aiInputParameters(aiInputParameters) {}

engine::Transform* AiCharacterBaseLogicState::TargetTransform() const {
    std::lock_guard lock(targetMutex_);
    return targetTransform_.get();
}

void AiCharacterBaseLogicState::SetTargetTransform(engine::Transform* value) {
    std::lock_guard lock(targetMutex_);
    targetTransform_ = value;
}

engine::Vector3 AiCharacterBaseLogicState::GetMovementDirectionWithNavigation() {
    return IsOnAnotherCharacter() ? GetRandomDirection() : GetTargetDirection();
}

// Reads back the stored move direction, so a caller has to call SetMoveDirection first in the same
// step or it gets the previous step's heading.
engine::Vector3 AiCharacterBaseLogicState::GetRotationDirection() {
    return MoveDirection();
}

engine::Vector3 AiCharacterBaseLogicState::GetTargetDirection() {
    engine::Vector3 direction = ComputeTargetPosition() - characterEntity.Position();
    // The height difference is dropped before normalising, so it doesn't shorten the horizontal
    // vector: an offset of (3, 2, 4) gives (0.6, 0, 0.8).
    direction.y = 0;
    return direction.normalized();
}

engine::Vector3 AiCharacterBaseLogicState::GetRandomDirection() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return engine::Vector3(x, 0, z).normalized();
}

engine::Vector3 AiCharacterBaseLogicState::ComputeTargetPosition() {
    engine::Vector3 target;
    // TargetTransform is virtual, so an override decides the goal here. With neither a target nor
    // a spawn point the goal is the fighter's own position.
    if (engine::Transform* transform = TargetTransform())
        target = transform->position();
    else if (const ICharacterSpawnComponent* spawn = spawnComponent(); spawn && spawn->SpawnPoint())
        target = spawn->SpawnPoint()->position();
    else
        target = characterEntity.Position();
    return GetNavMeshPath(target);
}

engine::Vector3 AiCharacterBaseLogicState::GetNavMeshPath(engine::Vector3 targetPosition) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(targetPosition, hit, kNavMeshSampleDistance,
                                        engine::NavMesh::AllAreas))
        targetPosition = hit.position;
    const engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    const engine::Vector3 from = body ? body->transform()->position() : characterEntity.Position();
    engine::NavMesh::CalculatePath(from, targetPosition, engine::NavMesh::AllAreas, path_);
    const auto& corners = path_.corners();
    if (corners.size() < 2) return targetPosition;
    // The first corner is the start of the path, so the second is the next one to walk to: corners
    // (0, 0, 0), (4, 1, 0), (4, 1, 6) with a target height of 0.5 give (4, 0.5, 0).
    return {corners[1].x, targetPosition.y, corners[1].z};
}

// A missing component counts as not grounded.
bool AiCharacterBaseLogicState::IsGrounded() const {
    const ICharacterConsciousEffectComponent* conscious =
        characterEntity.CharacterConsciousEffectComponent();
    const ICharacterRaycastComponent* raycast = characterEntity.CharacterRaycastComponent();
    return conscious && conscious->IsConscious() && raycast && raycast->IsOnGround();
}

bool AiCharacterBaseLogicState::IsOnAnotherCharacter() const {
    const ICharacterRaycastComponent* raycast = characterEntity.CharacterRaycastComponent();
    return raycast && raycast->IsOnAnotherFighter();
}

ICharacterSpawnComponent* AiCharacterBaseLogicState::spawnComponent() const {
    return characterEntity.CharacterSpawnComponent();
}

// Does nothing until SetupAiStateMachineBehaviour has stored the brain.
void AiCharacterBaseLogicState::WaitForAsyncUpdate() const {
    if (aiStateMachineBehaviour) aiStateMachineBehaviour->WaitForAsyncUpdate();
}

}  // namespace Brawnex::Characters
