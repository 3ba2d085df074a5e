#pragma once
// An animator controller asset: parameters, layers of states and transitions,
// and the clips they play. Animators share one controller and keep their own
// runtime state (AnimatorRuntime). Loaded by name from animators/<name>.json:
//
//   {"parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Punch", "type": "Trigger"},
//                   {"name": "Move", "type": "Float", "default": 0}],
//    "clips": [<AnimationClip JSON>...],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "tag": "",
//                            "speedParameter": "", "behaviours": [{"type": "Ns.Type",
//                            "fields": {...}}],
//                            "transitions": [{"to": "Walk", "duration": 0.1,
//                                             "conditions": [{"parameter": "Walk",
//                                                             "mode": "If"}]}]},
//                           {"name": "Run", "blendTree": {"parameter": "Move",
//                            "children": [{"clip": "Walk", "threshold": 0},
//                                         {"clip": "Run", "threshold": 1}]}}],
//                "anyStateTransitions": [...]}]}
//
// A state's "clip" names an inline clip, else animators/clips/<name>.json.
// Transitions: "to", "conditions" (mode If, IfNot, Greater, Less, Equals,
// NotEqual with "threshold"), "hasExitTime" (true when "exitTime" is given),
// "exitTime" (0.75), "duration" (0), "fixedDuration" (true: seconds; false:
// fraction of the source length), "offset" (0), "canTransitionToSelf" (true).
// A transition with neither conditions nor exit time is dropped with a warning.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonContext.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorControllerParameter.h"

namespace engine {

class AnimatorController {
public:
    /// A property some clip of the controller animates.
    struct Binding {
        std::string path;
        std::string property;
    };

    /// The controller of animators/<name>.json, loaded once per engine and
    /// shared; null (logged) when missing or malformed.
    static std::shared_ptr<AnimatorController> Load(std::string_view name);
    /// Null (errors logged, prefixed with `source`) when malformed.
    static std::shared_ptr<AnimatorController> FromJson(const Json& data, std::string_view source);

    std::string name;

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips_; }

    /// Index by name or by name hash; -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindParameterByHash(int hash) const;

    /// Every animated property of every clip, in first-seen order.
    const std::vector<Binding>& bindings() const { return bindings_; }
    /// For each curve of `clip`, its index in bindings(); empty for a clip the
    /// controller does not use.
    const std::vector<int>& CurveBindings(const AnimationClip& clip) const;

private:
    friend class AnimatorControllerReader;
    void BuildBindings();

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;  // every clip states use
    std::vector<Binding> bindings_;
    std::map<const AnimationClip*, std::vector<int>> curveBindings_;
};

}  // namespace engine
