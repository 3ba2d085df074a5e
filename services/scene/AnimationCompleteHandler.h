#pragma once
// Animator state behaviour on a window's show or hide state: when the state
// is left (at its end, or interrupted by Play) it completes the show or hide
// of the window on the animator's object.

#include "engine/anim/StateMachineBehaviour.h"
#include "services/scene/AnimationType.h"

namespace Brawnex {

class AnimationCompleteHandler : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    template <class V>
    void Fields(V& v) {
        v("animationType", animationType);
    }

    AnimationType animationType = AnimationType::None;
};

}  // namespace Brawnex
