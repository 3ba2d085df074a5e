#pragma once
// CharacterHulkAutomaticAttackComponent: the giant's attack, in the attack
// slot while giant mode lasts: the automatic punch with three times the
// reach and the calculated damage times the giant's DamageMultiplier. It
// tunes only the hands' damage dealers (the body dealers keep the tuning of
// the fighter's own attack). Its target is set from outside, as the AI's;
// the player's variant finds it itself. Main thread only.

#include "fighters/abilities/SpecialAbilitiesSettings.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"

namespace Brawnex::Characters {

class CharacterHulkAutomaticAttackComponent : public CharacterAutomaticAttackComponent {
public:
    /// The giant reaches this many times `attackDistance`.
    static constexpr float REACH_MULTIPLIER = 3;

    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           ICharacterCalculatableParamsComponent&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterPhysicalData>&,
                           const ColliderParameters&, const SpecialAbilitiesSettings&>;

    CharacterHulkAutomaticAttackComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        ICharacterCalculatableParamsComponent& calculatableParamsComponent,
        IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
        const ColliderParameters& colliderParameters,
        const SpecialAbilitiesSettings& abilitySettings);

    /// Both tune the hands' damage dealers.
    void Initialize() override;
    void DeInitialize() override;

    /// The giant's push strength; kept, not used yet.
    float ImpulseMultiplier() const { return impulseMultiplier; }

protected:
    float AttackReach() const override {
        return REACH_MULTIPLIER * baseParameters.AttackDistance();
    }

private:
    void TuneHandDealers();

    float impulseMultiplier = 0;
};

}  // namespace Brawnex::Characters
