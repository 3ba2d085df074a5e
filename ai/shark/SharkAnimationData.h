/*
 * Pairs the animator with the trigger names that the animation component passes to it, all open to
 * a field visitor.
 */
#pragma once
// The shark template's animator and the names of its two triggers.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace Brawnex::AI {

struct SharkAnimationData {
    engine::Ref<engine::Animator> animator;
    // Both names must match triggers in the animator's controller; these defaults stand unless a
    // field visitor replaces them.
    std::string jumpTriggerName = "Jump";
    std::string attackTriggerName = "Attack";

    engine::Animator* Animator() const { return animator.get(); }
    const std::string& JumpTriggerName() const { return jumpTriggerName; }
    const std::string& AttackTriggerName() const { return attackTriggerName; }

    template <class V>
    void Fields(V& v) {
        v("Animator", animator);
        v("JumpTriggerName", jumpTriggerName);
        v("AttackTriggerName", attackTriggerName);
    }
};

}  // namespace Brawnex::AI
