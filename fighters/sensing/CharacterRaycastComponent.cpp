/*
 * Answers two questions about a fighter's surroundings by physics queries. The ground check runs
 * on each tick and stores its answers for the getters, so these are as fresh as the last tick; the
 * pick-up sweep runs only when asked for. Initialize must be called for the ground state to update
 * at all. Both queries wait for their batch to complete before reading its result.
 */
#include "fighters/sensing/CharacterRaycastComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpherecastCommand.h"
#include "fighters/CharacterControl.h"
#include "fighters/damage/DamageGetterCollision.h"
#include "services/scene/CustomPhysicalMaterial.h"

namespace Brawnex::Characters {

CharacterRaycastComponent::CharacterRaycastComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    engine::TickableManager& tickableManager,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable)
    : characterEntity(characterEntity),
      tickableManager(tickableManager),
      pickableDistance(baseParameters.ItemPickupDistance()),
      pickableItemLayerMask(engine::LayerMask::GetMask(PICKABLE_ITEM_LAYER_MASK)),
      pickableCharacterLayerMask(engine::LayerMask::GetMask(PICKABLE_CHARACTER_LAYER_MASK)) {
    // Without a main rigid body the transform stays empty, and SweepFirstHit then reports nothing.
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
        characterEntityTransform = body->transform();
    groundRaycastTransform = characterPhysicalDataHoldable.Data().GroundRaycastPoint();
}

void CharacterRaycastComponent::Initialize() {
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
}

// Ends the ticking begun by Initialize; the ground getters keep their last values.
void CharacterRaycastComponent::DeInitialize() {
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
}

void CharacterRaycastComponent::CheckGround() {
    engine::Transform* origin = groundRaycastTransform.get();
    if (!origin) {
        isOnGround = false;
        return;
    }
    // Every layer but layer 2 ("Ignore Raycast").
    const std::array<engine::RaycastCommand, 1> commands{
        engine::RaycastCommand(origin->position(), engine::Vector3::down(), GROUND_CHECKER_HEIGHT,
                               engine::Physics::DefaultRaycastLayers, 1)};
    std::array<engine::RaycastHit, 1> results;
    engine::RaycastCommand::ScheduleBatch(commands, results, minCommandsPerJobCount).Complete();
    const engine::RaycastHit& hit = results[0];

    isOnGround = hit.collider() != nullptr;
    // Resetting to 1 first keeps the grip of a previous surface from lingering once the fighter
    // steps off it or onto one without a material.
    groundFriction = 1.0f;
    engine::Transform* hitTransform = hit.transform();
    engine::GameObject* hitObject = hitTransform ? hitTransform->gameObject() : nullptr;
    const auto* getter = hitObject ? hitObject->GetComponent<DamageGetterCollision>() : nullptr;
    // The ray can meet the fighter's own body parts, so the owner is compared with this entity.
    // The cast to the interface makes both sides the same pointer type.
    isOnAnotherFighter = getter && static_cast<const ICharacterEntity*>(
                                       getter->FighterCharacterControl()) != &characterEntity;
    if (isOnGround && hitObject)
        if (const auto* material = hitObject->GetComponent<CustomPhysicalMaterial>())
            groundFriction = material->Friction();
}

// The sphere starts above the body and moves along the body's own down axis. With a pick-up
// distance of 1 m and an upright body, its centre starts 1.2 m up and travels 1.2 m, ending on the
// body's position, so it reaches 1 m around it there.
engine::Collider* CharacterRaycastComponent::SweepFirstHit() const {
    engine::Transform* body = characterEntityTransform.get();
    if (!body) return nullptr;
    const float r = pickableDistance;
    const engine::Vector3 origin = body->position() + engine::Vector3::up() * (1.2f * r);
    // The masks stand for two different layers and share no bits, so adding them equals combining
    // them with a bitwise or.
    const std::array<engine::SpherecastCommand, 1> commands{engine::SpherecastCommand(
        origin, r, -body->up(), 1.2f * r, pickableItemLayerMask + pickableCharacterLayerMask, 1)};
    std::array<engine::RaycastHit, 1> results;
    engine::SpherecastCommand::ScheduleBatch(commands, results, minCommandsPerJobCount).Complete();
    return results[0].collider();
}

// `hitsCount` is the number of slots, not of hits: it is 5 even after a miss. Callers have to
// check for null, as SelectPickUpCandidate does by stopping at the first null entry.
std::vector<engine::Collider*> CharacterRaycastComponent::GetOverlapHitColliders(int& hitsCount) {
    overlapHitColliders[0] = SweepFirstHit();
    std::vector<engine::Collider*> out;
    out.reserve(overlapHitColliders.size());
    for (const auto& collider : overlapHitColliders) out.push_back(collider.get());
    hitsCount = static_cast<int>(out.size());
    return out;
}

}  // namespace Brawnex::Characters
