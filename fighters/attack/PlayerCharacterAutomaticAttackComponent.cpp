/*
 * Replaces the stored target of the base attack with a live search. The base Attack calls the
 * virtual AttackTarget, so overriding that one method redirects the whole decision.
 */
#include "fighters/attack/PlayerCharacterAutomaticAttackComponent.h"

namespace Brawnex::Characters {

PlayerCharacterAutomaticAttackComponent::PlayerCharacterAutomaticAttackComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    const CharacterBaseParameters& baseParameters,
    ICharacterCalculatableParamsComponent& calculatableParamsComponent,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
    const ColliderParameters& colliderParameters)
    : CharacterAutomaticAttackComponent(characterEntity, baseParameters,
                                        calculatableParamsComponent, characterBodyDataHoldable,
                                        characterPhysicalDataHoldable, colliderParameters),
      targetSearch(battleService) {}

// Each read scans the candidates again, so two reads can give different fighters. The search fills
// its list on first use, which is why the member is mutable in this const method.
ICharacterEntity* PlayerCharacterAutomaticAttackComponent::AttackTarget() const {
    return targetSearch.FindNearest(characterEntity);
}

}  // namespace Brawnex::Characters
