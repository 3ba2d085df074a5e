#pragma once
// AiCharacterLegacyNewGrabBaseLogicComponent: the second of the two older
// computer brains. Without a target it takes a random candidate; it measures
// the attack distance horizontally, orbits its target with a held weapon,
// and carries a victim to a spot drawn round the nearest kill trap, letting
// go once the grab arrow's progress reaches a drawn threshold. In an arena
// without kill traps it waits where it stands. Nothing binds it. Main thread
// only.

#include "ai/contracts/AiInputParameters.h"
#include "ai/legacy/AiCharacterLegacyLogicBase.h"
#include "engine/di/Inject.h"
#include "engine/math/Vector2.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "library/pools/RandomObjectPool.h"

namespace Brawnex::Characters {

class AiCharacterLegacyNewGrabBaseLogicComponent : public AiCharacterLegacyLogicBase {
public:
    using Inject =
        engine::InjectCtor<IBattleService&, ICharacterEntity&,
                           const IDataHoldable<CharacterBodyData>&, const AiInputParameters&,
                           ICharacterCalculatableParamsComponent&, engine::TickableManager&,
                           Traps::ITrapsManager&, const IDataHoldable<CharacterVisualData>&>;

    AiCharacterLegacyNewGrabBaseLogicComponent(
        IBattleService& battleService, ICharacterEntity& characterEntity,
        const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        const AiInputParameters& inputParameters,
        ICharacterCalculatableParamsComponent& calculatableParams,
        engine::TickableManager& tickableManager, Traps::ITrapsManager& trapManager,
        const IDataHoldable<CharacterVisualData>& visualDataHoldable);

    /// Adds one orbit step; the forward direction turned 30 degrees about
    /// up, to the left while the left hand is free.
    engine::Vector3 GetRotationAround();
    float DropProgressThreshold() const { return dropProgressThreshold; }
    float DistanceToDrop() const { return distanceToDrop; }
    int RotationAroundAngle() const { return rotationAroundAngle; }

protected:
    void UpdateAiState() override;
    void HandleFightState() override;
    void HandleDropState() override;
    virtual void HandleDropStateWithOtherFighter();
    ICharacterEntity* ChooseTarget(const std::vector<ICharacterEntity*>& candidates) override;
    bool IsWithinAttackDistance(const engine::Vector3& toTarget) const override;
    float MinimalDistanceForAttack() const override {
        return aiInputParameters.MinimalDistanceForAttack();
    }
    int MinimalDegreesForDropItem() const override {
        return static_cast<int>(aiInputParameters.MinimalDegreesForDropItem());
    }
    int MaximumDegreesForDropItem() const override {
        return static_cast<int>(aiInputParameters.MaximumDegreesForDropItem());
    }
    void TryPickUp() override;
    /// The pick-up after the 0.5 s gate, with the drop's draws before it.
    void TryPickupNearestItem();

    const AiInputParameters& aiInputParameters;
    float distanceToDrop = 0.0f;  // m
    engine::Vector3 offsetToDrop;
    /// Weighted ranges of the grab-arrow progress at which to let go.
    Module::General::RandomObjectPool<engine::Vector2> dropProgressThresholdRandomPool;
    float dropProgressThreshold = 0.0f;
    const CharacterVisualData& visualData;
};

}  // namespace Brawnex::Characters
