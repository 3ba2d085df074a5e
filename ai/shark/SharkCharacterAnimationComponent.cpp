/*
 * Turns the Attack and Jump actions into animator triggers, whose names come from the template
 * data, and switches the animator on and off. Without an animator these calls do nothing.
 */
#include "ai/shark/SharkCharacterAnimationComponent.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::AI {

void SharkCharacterAnimationComponent::PlayAnimation(SharkAnimationType::Action action, bool) {
    engine::Animator* animator = animationData.Animator();
    switch (action) {
        case SharkAnimationType::Action::Attack:
            if (animator) animator->SetTrigger(animationData.AttackTriggerName());
            return;
        case SharkAnimationType::Action::Jump:
            if (animator) animator->SetTrigger(animationData.JumpTriggerName());
            return;
        // None and Idle land here, and they are logged even when there is no animator.
        default:
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "{0} {1} is not valid!", std::string("SharkAnimationType"),
                engine::EnumName(action)));
    }
}

void SharkCharacterAnimationComponent::SetAnimatorActive(bool isActive) {
    if (engine::Animator* animator = animationData.Animator()) animator->SetEnabled(isActive);
}

}  // namespace Brawnex::AI
