#pragma once
// AiCharacterHulkAutomaticAttackComponent: the computer fighters' giant
// attack, with the target their AI states set. It adds nothing to the giant
// attack; it lives here, not with the AI, because the giant power (this
// layer) makes it for PlayerAI and TutorialNotWalkingAI fighters.

#include "fighters/giant/CharacterHulkAutomaticAttackComponent.h"

namespace Brawnex::Characters {

class AiCharacterHulkAutomaticAttackComponent final : public CharacterHulkAutomaticAttackComponent {
public:
    using CharacterHulkAutomaticAttackComponent::CharacterHulkAutomaticAttackComponent;
    using Inject = CharacterHulkAutomaticAttackComponent::Inject;
};

}  // namespace Brawnex::Characters
