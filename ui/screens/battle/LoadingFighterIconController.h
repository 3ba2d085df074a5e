#pragma once
// One fighter slot of the match search's icon row: lit or unlit by playing
// its animator's enable or disable state.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Brawnex::UI {

class LoadingFighterIconController : public engine::MonoBehaviour {
public:
    void SetIconStatus(bool status) {
        if (engine::Animator* animator = iconAnimator.get())
            animator->Play(status ? iconEnableAnimationName : iconDisableAnimationName);
    }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("iconAnimator", iconAnimator);
        v("iconDisableAnimationName", iconDisableAnimationName);
        v("iconEnableAnimationName", iconEnableAnimationName);
    }

    engine::Ref<engine::Animator> iconAnimator;
    std::string iconDisableAnimationName = "Disable";
    std::string iconEnableAnimationName = "Enable";
};

}  // namespace Brawnex::UI
