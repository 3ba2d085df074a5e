#pragma once
// A transition from a state (or from any state) to a destination state: taken
// when all conditions hold and, with an exit time, once the source state's
// normalized time reaches it.

#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

struct AnimatorStateTransition {
    std::string destinationState;
    int destination = -1;  // state index in the layer, resolved by the controller
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalized source time; below 1 it is met once in every loop.
    float exitTime = 0.75f;
    /// Seconds when hasFixedDuration, else a fraction of the source state's length.
    float duration = 0.0f;
    bool hasFixedDuration = true;
    /// Normalized time at which the destination starts.
    float offset = 0.0f;
    /// For any-state transitions: whether they may restart the current state.
    bool canTransitionToSelf = true;
};

}  // namespace engine
