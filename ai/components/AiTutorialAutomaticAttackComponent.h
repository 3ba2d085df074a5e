#pragma once
// AiTutorialAutomaticAttackComponent: a walking tutorial bot's punches. As a
// computer fighter's, at the target its fight state sets, but they deal the
// kind's default damage whatever the difficulty roll gave. Main thread.

#include "fighters/attack/CharacterAutomaticAttackComponent.h"

namespace Brawnex::Characters {

class AiTutorialAutomaticAttackComponent final : public CharacterAutomaticAttackComponent {
public:
    using Inject = CharacterAutomaticAttackComponent::Inject;

    AiTutorialAutomaticAttackComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        ICharacterCalculatableParamsComponent& calculatableParamsComponent,
        IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
        const ColliderParameters& colliderParameters)
        : CharacterAutomaticAttackComponent(characterEntity, baseParameters,
                                            calculatableParamsComponent, characterBodyDataHoldable,
                                            characterPhysicalDataHoldable, colliderParameters) {
        SetDamage(static_cast<float>(baseParameters.defaultDamage));
    }
};

}  // namespace Brawnex::Characters
