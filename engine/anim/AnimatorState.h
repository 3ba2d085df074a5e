#pragma once
// A state of an animator layer: what it plays (a clip, or a 1D blend of clips
// by a float parameter), how fast, its outgoing transitions and the behaviours
// attached to it by registered type name.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonContext.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateTransition.h"

namespace engine {

struct BlendTreeChild {
    std::shared_ptr<AnimationClip> clip;
    float threshold = 0.0f;
    float timeScale = 1.0f;
};

/// Blends its children by where `parameter` falls between their thresholds
/// (sorted ascending); all children share one normalized time.
struct BlendTree1D {
    std::string parameter;
    int parameterIndex = -1;
    std::vector<BlendTreeChild> children;
};

struct StateBehaviourDesc {
    std::string typeName;  // registered full type name
    Json fields;           // field values applied to each new instance
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> motion;  // null with a blend tree or for an empty state
    std::shared_ptr<BlendTree1D> blendTree;
    float speed = 1.0f;
    /// A float parameter multiplying the speed, when set.
    std::string speedParameter;
    int speedParameterIndex = -1;
    float cycleOffset = 0.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourDesc> behaviours;

    int nameHash = 0;      // of `name`
    int fullPathHash = 0;  // of "<layer>.<name>"
    int tagHash = 0;
};

}  // namespace engine
