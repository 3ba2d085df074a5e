#pragma once
// PlayerCharacterAutomaticAttackComponent: the player's attack. Its target is
// the nearest conscious fighter of the battle, found anew at every read among
// the fighters of the battle's first full roster (fighters authorised later
// are never candidates); the stored target is ignored.

#include <vector>

#include "engine/core/Ref.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"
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
    ICharacterEntity* FindNearestAttackTarget() const;

    IBattleService& battleService;
    /// The other fighters, then the player's; made at the first search that
    /// finds a roster.
    mutable std::vector<engine::Ref<ICharacterEntity>> allPlayers;
    mutable bool hasPlayersList = false;
};

}  // namespace Brawnex::Characters
