#pragma once
// Lets animation events of one object set parameters of several animators.
// Each event text reads "key_parameter_value": the key picks an animator of
// the editor-set parallel arrays (animatorKeys[i] -> animatorValues[i]), the
// parameter is the animator parameter's name, and the value is an integer,
// "True"/"False" or a number with a decimal point, read the same in every
// locale. Triggers take the same three parts and ignore the value. Bad texts
// log an error and change nothing.
//
// Animation events reach it under the four method names below (a text
// parameter each); code may call the methods directly too.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Brawnex {

class AnimationHandler : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    void OnAnimationEventSetInt(const std::string& eventData);
    void OnAnimationEventSetBool(const std::string& eventData);
    void OnAnimationEventSetFloat(const std::string& eventData);
    void OnAnimationEventSetTrigger(const std::string& eventData);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("animatorKeys", animatorKeys);
        v("animatorValues", animatorValues);
    }

    std::vector<std::string> animatorKeys;
    std::vector<engine::Ref<engine::Animator>> animatorValues;

protected:
    void Awake() override;
    /// Builds the key map; arrays of different lengths leave it empty (logged).
    /// A repeated key keeps its first animator (logged).
    void Start() override;

private:
    struct EventData {
        engine::Animator* animator = nullptr;
        std::string parameter;
        std::string value;
    };
    /// The three parts and the key's animator; false (logged) when the text
    /// is malformed or the key maps no animator.
    bool TryGetEventData(const std::string& eventData, EventData& out) const;
    /// Parses the text's value with `parse` and sets it with `set`; a value
    /// that does not parse logs `parseError`.
    template <class T>
    void SetParameter(const std::string& eventData, bool (*parse)(std::string_view, T&),
                      const char* parseError, void (engine::Animator::*set)(std::string_view, T));

    std::unordered_map<std::string, engine::Ref<engine::Animator>> animators;
};

}  // namespace Brawnex
