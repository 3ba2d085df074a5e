#pragma once
// PlayerCharacterHulkAutomaticAttackComponent: the player's giant attack. Its
// target is the nearest conscious fighter, found as the player's normal
// attack finds it, with a candidate list of its own.

#include "fighters/attack/NearestAttackTargetSearch.h"
#include "fighters/giant/CharacterHulkAutomaticAttackComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class PlayerCharacterHulkAutomaticAttackComponent final
    : public CharacterHulkAutomaticAttackComponent {
public:
    using Inject =
        engine::InjectCtor<IBattleService&, ICharacterEntity&, const CharacterBaseParameters&,
                           ICharacterCalculatableParamsComponent&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterPhysicalData>&,
                           const ColliderParameters&, const SpecialAbilitiesSettings&>;

    PlayerCharacterHulkAutomaticAttackComponent(
        IBattleService& battleService, ICharacterEntity& characterEntity,
        const CharacterBaseParameters& baseParameters,
        ICharacterCalculatableParamsComponent& calculatableParamsComponent,
        IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
        const ColliderParameters& colliderParameters,
        const SpecialAbilitiesSettings& abilitySettings)
        : CharacterHulkAutomaticAttackComponent(
              characterEntity, baseParameters, calculatableParamsComponent,
              characterBodyDataHoldable, characterPhysicalDataHoldable, colliderParameters,
              abilitySettings),
          targetSearch(battleService) {}

    /// The nearest conscious other fighter; null when there is none.
    ICharacterEntity* AttackTarget() const override {
        return targetSearch.FindNearest(characterEntity);
    }

private:
    mutable NearestAttackTargetSearch targetSearch;
};

}  // namespace Brawnex::Characters
