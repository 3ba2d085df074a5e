#pragma once
// CharacterTutorialMotionComponent: the motion of the tutorial bot that never
// walks. It only turns: towards the requested direction, or to a conscious
// attack target within LOOKUP_DISTANCE; Move does nothing and the move speed
// is always 0.

#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::Characters {

class CharacterTutorialMotionComponent final : public ICharacterMotionComponent {
public:
    /// Metres (hips to hips) within which the bot turns to its target.
    static constexpr float LOOKUP_DISTANCE = 2.0f;

    using Inject = engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                                      IDataHoldable<CharacterPhysicalData>&>;
    /// Takes its turning speed from `baseParameters.defaultRotationSpeed`.
    CharacterTutorialMotionComponent(ICharacterEntity& characterEntity,
                                     const CharacterBaseParameters& baseParameters,
                                     IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable);

    void Initialize() override {}
    void DeInitialize() override {}

    float MoveSpeed() const override { return moveSpeed * moveSpeedMultiplier; }
    float RotationSpeed() const override { return rotationSpeed * rotationSpeedMultiplier; }
    float MoveSpeedMultiplier() const override { return moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float value) override { moveSpeedMultiplier = value; }
    float RotationSpeedMultiplier() const override { return rotationSpeedMultiplier; }
    void SetRotationSpeedMultiplier(float value) override { rotationSpeedMultiplier = value; }
    bool IsWalk() const override { return isWalk; }
    void SetIsWalk(bool value) override { isWalk = value; }

    void Move(const engine::Vector3&) override {}
    void Rotate(const engine::Vector3& direction) override;

private:
    ICharacterEntity& characterEntity;
    const CharacterPhysicalData& physicalData;
    float rotationProgress = 0;
    float moveSpeed = 0;
    float rotationSpeed = 0;
    float moveSpeedMultiplier = 1;
    float rotationSpeedMultiplier = 1;
    bool isWalk = false;
};

}  // namespace Brawnex::Characters
