#pragma once
// AiCharacterLegacyBaseLogicComponent: the first of the two older computer
// brains. Without a target it takes the nearest living candidate; it picks
// up every fight step, and carries its victim to the nearest kill trap: with
// ideal accuracy (1) it goes within 3.5 m and waits for the victim to lie
// within 35 degrees of the trap's direction, otherwise within 7 m. A carrier
// with the body-grab-with-weapon pick-up lets go after 3 s there; others when
// their orbit steps reach the drawn bound (this brain never orbits). Nothing
// binds it. Main thread only.

#include "ai/legacy/AiCharacterInputParameters.h"
#include "ai/legacy/AiCharacterLegacyLogicBase.h"
#include "engine/di/Inject.h"

namespace Brawnex::Characters {

class AiCharacterLegacyBaseLogicComponent : public AiCharacterLegacyLogicBase {
public:
    using Inject =
        engine::InjectCtor<IBattleService&, ICharacterEntity&,
                           const IDataHoldable<CharacterBodyData>&, const AiInputParameters&,
                           ICharacterCalculatableParamsComponent&, engine::TickableManager&,
                           Traps::ITrapsManager&>;

    AiCharacterLegacyBaseLogicComponent(
        IBattleService& battleService, ICharacterEntity& characterEntity,
        const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        const AiInputParameters& inputParameters,
        ICharacterCalculatableParamsComponent& calculatableParams,
        engine::TickableManager& tickableManager, Traps::ITrapsManager& trapManager);

    /// A uniformly random candidate (nothing calls it).
    ICharacterEntity* FindRandomTarget(const std::vector<ICharacterEntity*>& candidates) const;

protected:
    void UpdateAiState() override;
    void HandleFightState() override;
    void HandleDropState() override;
    virtual void HandleDropStateWithIdealAccuracy();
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

    /// The nearest living candidate.
    ICharacterEntity* FindNearestTarget(const std::vector<ICharacterEntity*>& candidates) const;
    /// The drop rule, shared by both drop steps; `ideal` adds the angle test.
    void TryDrop(float radius, bool ideal);

    AiCharacterInputParameters aiInputParameters;
    float dropItemOffsetTime = 0.0f;  // s near the trap
    float dropItemOffsetTimeMax = 3.0f;
};

}  // namespace Brawnex::Characters
