#pragma once
// A parameter of an animator controller: the values game code sets (walking,
// punch trigger, movement speed) and transitions test.

#include <string>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;
};

}  // namespace engine
