#pragma once
// SharkCharacterMotionComponent: moves the shark's body by setting its
// velocity (replaced, not added to) and turns it towards a direction at its
// rotation speed; the turn's sideways part goes to the animation's Rotation
// value. The brain's states and the hop call it.
//
// Main thread.

#include "ai/shark/SharkParameters.h"
#include "engine/di/Inject.h"
#include "engine/math/Vector3.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::AI {

class SharkCharacterMotionComponent final : public Characters::ICharacterMotionComponent {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const SharkParameters&,
                           const Characters::IDataHoldable<Characters::CharacterPhysicalData>&>;
    SharkCharacterMotionComponent(
        Characters::ICharacterEntity& characterEntity, const SharkParameters& sharkParameters,
        const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physicalData);

    float MoveSpeed() const override;
    float RotationSpeed() const override;
    float MoveSpeedMultiplier() const override { return speedMultiplier; }
    void SetMoveSpeedMultiplier(float value) override { speedMultiplier = value; }
    float RotationSpeedMultiplier() const override { return speedRotationMultiplier; }
    void SetRotationSpeedMultiplier(float value) override { speedRotationMultiplier = value; }
    bool IsWalk() const override { return isWalk; }
    void SetIsWalk(bool value) override { isWalk = value; }
    /// velocity = direction × BaseMoveSpeed × MoveSpeedMultiplier × the step.
    void Move(const engine::Vector3& direction) override;
    /// Turns towards `direction` (world up) by the step's share of the rotation speed.
    void Rotate(const engine::Vector3& direction) override;
    void Initialize() override {}
    void DeInitialize() override {}

    /// The direction last given to Rotate.
    engine::Vector3 RotationDirection() const { return rotationDirection; }

private:
    static constexpr float CIRCLE_HALF = 180.0f;

    Characters::ICharacterEntity& characterEntity;
    const SharkParameters& sharkParameters;
    const Characters::CharacterPhysicalData& physicalData;
    engine::Vector3 rotationDirection;
    float speedMultiplier = 1.0f;
    float speedRotationMultiplier = 1.0f;
    float rotationProgress = 0.0f;
    bool isWalk = true;
};

}  // namespace Brawnex::AI
