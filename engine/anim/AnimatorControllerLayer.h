#pragma once
// A layer of an animator controller: its own state machine whose pose
// overrides the layers below it by the layer's weight. The base layer always
// counts with weight 1.

#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"

namespace engine {

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    /// Index of the state named `name` (short name or "<layer>.<name>"), or -1.
    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;
};

}  // namespace engine
