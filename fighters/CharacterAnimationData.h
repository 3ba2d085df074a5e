#pragma once
// The fighter's animator, set on the template.

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace Brawnex::Characters {

struct CharacterAnimationData {
    engine::Ref<engine::Animator> animator;

    engine::Animator* Animator() const { return animator.get(); }

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
    }
};

}  // namespace Brawnex::Characters
