#pragma once
// CharacterConeRaycastComponent: CharacterRaycastComponent whose sweep keeps
// only what lies within the fighter's viewing cone: the direction from the
// main rigid body to the hit, flattened, less than halfVisionAngle (half of
// the tuning's itemPickupVisualAngle) from the body's forward axis. A hit at
// the body's own position is kept. The result holds just what was kept (0 or
// 1 entries). The fight styles other than the tail grab use it.

#include "fighters/sensing/CharacterRaycastComponent.h"

namespace Brawnex::Characters {

class CharacterConeRaycastComponent final : public CharacterRaycastComponent {
public:
    using Inject = CharacterRaycastComponent::Inject;
    CharacterConeRaycastComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        engine::TickableManager& tickableManager,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable);

    std::vector<engine::Collider*> GetOverlapHitColliders(int& hitsCount) override;

    /// Degrees.
    float HalfVisionAngle() const { return halfVisionAngle; }

private:
    bool IsInVisionCone(const engine::Collider& collider) const;

    float halfVisionAngle = 0;
};

}  // namespace Brawnex::Characters
