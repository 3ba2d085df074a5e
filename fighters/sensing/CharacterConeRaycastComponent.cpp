/*
 * Narrows the inherited downward sweep to what the fighter faces: the base class finds one
 * collider, and an angle test against the body's forward axis decides whether it is returned.
 */
#include "fighters/sensing/CharacterConeRaycastComponent.h"

namespace Brawnex::Characters {

// The angle is halved because it is measured to either side of forward: a tuning of 90 degrees
// accepts hits less than 45 degrees off.
CharacterConeRaycastComponent::CharacterConeRaycastComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    engine::TickableManager& tickableManager,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable)
    : CharacterRaycastComponent(characterEntity, baseParameters, tickableManager,
                                characterPhysicalDataHoldable),
      halfVisionAngle(baseParameters.ItemPickupVisualAngle() * 0.5f) {}

bool CharacterConeRaycastComponent::IsInVisionCone(const engine::Collider& collider) const {
    const engine::Transform* body = characterEntityTransform.get();
    if (!body) return false;
    const engine::Vector3 d = (collider.transform()->position() - body->position()).normalized();
    // Height is dropped so an item at the feet isn't rejected for lying low. The comparison is
    // strict, so a hit exactly on the cone's edge is out.
    return engine::Vector3::Angle({d.x, 0, d.z}, body->forward()) < halfVisionAngle;
}

std::vector<engine::Collider*> CharacterConeRaycastComponent::GetOverlapHitColliders(
    int& hitsCount) {
    overlapHitColliders = {};
    overlapHitColliders[0] = SweepFirstHit();
    std::vector<engine::Collider*> out;
    for (const auto& ref : overlapHitColliders)
        if (engine::Collider* collider = ref.get(); collider && IsInVisionCone(*collider))
            out.push_back(collider);
    // Unlike the base class, this counts kept hits, so a miss gives an empty list and 0.
    hitsCount = static_cast<int>(out.size());
    return out;
}

}  // namespace Brawnex::Characters
