#pragma once
// PlayerCharacterAutomaticAttackComponent: the player's attack. Its target is
// the nearest conscious fighter of the battle, found anew at every read
// (NearestAttackTargetSearch); the stored target is ignored.

#include "fighters/attack/CharacterAutomaticAttackComponent.h"
#include "fighters/attack/NearestAttackTargetSearch.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class PlayerCharacterAutomaticAttackComponent final : public CharacterAutomaticAttackComponent {
public:
    using Inject =
        engine::InjectCtor<IBattleService&, ICharacterEntity&, const CharacterBaseParameters&,
                           ICharacterCalculatableParamsComponent&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterPhysicalData>&,
                           const ColliderParameters&>;

    PlayerCharacterAutomaticAttackComponent(
        IBattleService& battleService, ICharacterEntity& characterEntity,
        const CharacterBaseParameters& baseParameters,
        ICharacterCalculatableParamsComponent& calculatableParamsComponent,
        IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
        const ColliderParameters& colliderParameters);

    /// The nearest conscious other fighter; null when there is none.
    ICharacterEntity* AttackTarget() const override;

private:
    mutable NearestAttackTargetSearch targetSearch;
};

}  // namespace Brawnex::Characters
