#pragma once
// Keyframed animation: float curves bound to a property of an object below the
// animator (a bone's local position, rotation, Euler angles or scale, or any
// named float such as an animator parameter), plus timed events. Animator
// states play clips; controllers list their clips inline or load them from
// animators/clips/<name>.json.
//
// Property names: "localPosition.x|y|z", "localRotation.x|y|z|w",
// "localEulerAngles.x|y|z" (degrees), "localScale.x|y|z"; a registered
// component property (AnimatedProperty.h: "CanvasGroup.alpha",
// "Graphic.color.r|g|b|a", "RectTransform.anchoredPosition.x|y",
// "RectTransform.sizeDelta.x|y", "Image.fillAmount", "GameObject.active");
// any other name is a float property (on the animator's own object, path "",
// a float animator parameter of that name is driven by it).
//
// JSON: {"name": "Walk", "loop": true, "length": 1,
//        "curves": [{"path": "Hips/LeftLeg", "property": "localEulerAngles",
//                    "keys": [[0, 20, 0, 0], [0.5, -20, 0, 0], [1, 20, 0, 0]]},
//                   {"path": "", "property": "PunchCurve", "tangents": "linear",
//                    "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}],
//        "events": [{"time": 0.5, "functionName": "Footstep", "intParameter": 1}]}
// A compound property ("localPosition", "localRotation", "localEulerAngles",
// "localScale", and the registered ones such as "Graphic.color") takes keys
// [time, x, y, z(, w)] (a colour [time, r, g, b, a]) and makes one curve per
// component. Keys without tangents get "smooth" ones (Catmull-Rom inside,
// flat at the ends, continuous across the seam of a looping clip whose ends
// match), or "linear" or "constant" (stepped) ones when asked.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonContext.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

class AnimationClip {
public:
    struct Curve {
        std::string path;      // "Hips/Spine", "" = the animator's object
        std::string property;  // "localPosition.x", "PunchCurve"
        AnimationCurve curve;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name(std::move(name)) {}

    /// Reads a clip; null (errors logged, prefixed with `source`) when malformed.
    static std::shared_ptr<AnimationClip> FromJson(const Json& data, std::string_view source);
    /// The clip of animators/clips/<name>.json; null (logged) when missing.
    static std::shared_ptr<AnimationClip> Load(std::string_view name);

    std::string name;
    /// Loops when played by a state (the clip's "loop time" setting).
    bool loop = false;
    float frameRate = 30.0f;

    /// Seconds: the explicit length, else the last key time (0 for no keys).
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    /// Adds or replaces the curve of (path, property).
    void SetCurve(std::string_view path, std::string_view property, AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    const std::vector<Curve>& curves() const { return curves_; }

    /// Events are kept sorted by time.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
    float length_ = -1.0f;
};

}  // namespace engine
