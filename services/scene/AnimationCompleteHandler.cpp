/*
 * Turns the exit from an animator state into a completion call on the window found beside the
 * animator, with animationType choosing which one. The window is looked up anew at each exit, and
 * an object without one is passed over silently.
 */
#include "services/scene/AnimationCompleteHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "ui/framework/contracts/IAnimatableWindow.h"

namespace Brawnex {

void AnimationCompleteHandler::OnStateExit(engine::Animator& animator,
                                           const engine::AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/) {
    engine::GameObject* go = animator.gameObject();
    auto* window = go ? go->GetComponent<UI::IAnimatableWindow>() : nullptr;
    switch (animationType) {
        case AnimationType::Show:
            if (window) window->OnShowComplete();
            break;
        case AnimationType::Hide:
            if (window) window->OnHideComplete();
            break;
        // A behaviour left at its default, None, lands here and completes nothing.
        default:
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Animation Type <b>{0}</b> is not supported!", animationType));
            break;
    }
}

}  // namespace Brawnex
