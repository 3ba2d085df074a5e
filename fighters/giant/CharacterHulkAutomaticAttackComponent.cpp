/*
 * Sets up the giant's version of the automatic punch: the constructor stores the raised damage,
 * and Initialize and DeInitialize both apply the base parameters' hand settings to the arms'
 * damage dealers.
 */
#include "fighters/giant/CharacterHulkAutomaticAttackComponent.h"

#include "fighters/damage/DamageCollisionsControl.h"

namespace Brawnex::Characters {

CharacterHulkAutomaticAttackComponent::CharacterHulkAutomaticAttackComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    ICharacterCalculatableParamsComponent& calculatableParamsComponent,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
    const ColliderParameters& colliderParameters, const SpecialAbilitiesSettings& abilitySettings)
    : CharacterAutomaticAttackComponent(characterEntity, baseParameters,
                                        calculatableParamsComponent, characterBodyDataHoldable,
                                        characterPhysicalDataHoldable, colliderParameters),
      impulseMultiplier(abilitySettings.HulkSpecialAbility().ImpulseMultiplier()) {
    // Worked out once, at construction: a calculated damage of 10 with a multiplier of 2 stores
    // 20, and a later change in the calculated damage does not alter that product.
    StoreDamage(calculatableParamsComponent.Damage() *
                abilitySettings.HulkSpecialAbility().DamageMultiplier());
}

void CharacterHulkAutomaticAttackComponent::Initialize() {
    TuneHandDealers();
}

void CharacterHulkAutomaticAttackComponent::DeInitialize() {
    TuneHandDealers();
}

// Does nothing when the physical data has no collisions control. Repeating it is harmless to the
// values, since it passes the same base parameters each time.
void CharacterHulkAutomaticAttackComponent::TuneHandDealers() {
    if (DamageCollisionsControl* damageCollisions = physicalData.DamageCollisionsControl())
        damageCollisions->SetArmsDamageDealersParameters(baseParameters.HandsDamageCollidersData());
}

}  // namespace Brawnex::Characters
