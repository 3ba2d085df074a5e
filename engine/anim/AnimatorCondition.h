#pragma once
// One test of a transition on a parameter. If / IfNot test bools and triggers;
// Greater / Less floats and ints; Equals / NotEqual ints.

#include <string>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class AnimatorConditionMode : int {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterIndex = -1;  // resolved by the controller
};

}  // namespace engine
