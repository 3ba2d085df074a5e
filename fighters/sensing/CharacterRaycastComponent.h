#pragma once
// CharacterRaycastComponent: the fighter's sense of its surroundings (slot
// 17). Every frame one 0.3 m ray down from the template's ground ray point
// tells whether the fighter stands on something (every layer but "Ignore
// Raycast"), the grip there (a CustomPhysicalMaterial's Friction, else 1) and
// whether that is a body part of another fighter. On request a sphere of the
// pick-up distance is swept down around the main rigid body for items and
// knocked-out fighters ("PickableItem", "PickableCharacter"); only the first
// hit is kept, in entry 0 of five. Both queries are one-command batches run
// at once.
//
// Before the first frame the fighter is not on ground and the grip is 0. A
// fighter without a ground ray point is never on ground. Main thread only.
// CharacterConeRaycastComponent narrows the sweep to a viewing cone.

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "engine/physics/Collider.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::Characters {

class CharacterRaycastComponent : public ICharacterRaycastComponent, public engine::ITickable {
public:
    static constexpr const char* PICKABLE_ITEM_LAYER_MASK = "PickableItem";
    static constexpr const char* PICKABLE_CHARACTER_LAYER_MASK = "PickableCharacter";
    /// The ground ray's length, metres.
    static constexpr float GROUND_CHECKER_HEIGHT = 0.3f;
    static constexpr int kOverlapHitCollidersCount = 5;

    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           engine::TickableManager&, IDataHoldable<CharacterPhysicalData>&>;
    CharacterRaycastComponent(ICharacterEntity& characterEntity,
                              const CharacterBaseParameters& baseParameters,
                              engine::TickableManager& tickableManager,
                              IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable);

    /// Joins the frame tick.
    void Initialize() override;
    void DeInitialize() override;
    void Tick() override { CheckGround(); }

    bool IsOnGround() const override { return isOnGround; }
    bool IsOnAnotherFighter() const override { return isOnAnotherFighter; }
    float GroundFriction() const override { return groundFriction; }
    /// A stored flag, true from construction; the fighters neither read nor change it.
    bool IsRaycastActive() const override { return isRaycastActive; }
    void SetIsRaycastActive(bool value) override { isRaycastActive = value; }
    /// The component's five entries: the sweep's first hit in entry 0 (null
    /// when nothing was in reach), the rest null; hitsCount = 5.
    std::vector<engine::Collider*> GetOverlapHitColliders(int& hitsCount) override;

    /// The frame's ground ray; Tick runs it.
    void CheckGround();

protected:
    /// The sweep's first hit, null when nothing was hit (or there is no main
    /// rigid body).
    engine::Collider* SweepFirstHit() const;

    ICharacterEntity& characterEntity;
    engine::TickableManager& tickableManager;
    engine::Ref<engine::Transform> characterEntityTransform;
    engine::Ref<engine::Transform> groundRaycastTransform;
    std::array<engine::Ref<engine::Collider>, kOverlapHitCollidersCount> overlapHitColliders;
    float pickableDistance = 0;
    int pickableItemLayerMask = 0;
    int pickableCharacterLayerMask = 0;
    int minCommandsPerJobCount = 1;
    /// Kept from the tuning; nothing reads it.
    float minimalTargetHeightDifference = 0.4f;

private:
    bool isOnGround = false;
    bool isOnAnotherFighter = false;
    float groundFriction = 0;
    bool isRaycastActive = true;
};

}  // namespace Brawnex::Characters
