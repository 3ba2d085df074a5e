/*
 * Routes animation event texts to animator parameters. Awake registers the four event names, and
 * Start turns the parallel arrays into the map that TryGetEventData searches. The int, bool and
 * float events share SetParameter, which looks up the animator, parses the value and calls the
 * typed setter; the trigger event needs only the lookup.
 */
#include "services/scene/AnimationHandler.h"

#include "engine/log/Debug.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex {

namespace {

// Empty parts are kept, so "a__b" gives "a", "" and "b", and an empty text gives one empty part.
// The count is therefore the number of underscores plus one.
std::vector<std::string> SplitAtUnderscores(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = text.find('_'); i != std::string::npos; i = text.find('_', start)) {
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void AnimationHandler::Awake() {
    RegisterAnimationEvent("OnAnimationEventSetInt",
                           [this](const std::string& text) { OnAnimationEventSetInt(text); });
    RegisterAnimationEvent("OnAnimationEventSetBool",
                           [this](const std::string& text) { OnAnimationEventSetBool(text); });
    RegisterAnimationEvent("OnAnimationEventSetFloat",
                           [this](const std::string& text) { OnAnimationEventSetFloat(text); });
    RegisterAnimationEvent("OnAnimationEventSetTrigger",
                           [this](const std::string& text) { OnAnimationEventSetTrigger(text); });
}

void AnimationHandler::Start() {
    // Cleared before the length check, so a mismatch leaves no entries from an earlier run.
    animators.clear();
    if (animatorKeys.size() != animatorValues.size()) {
        engine::Debug::LogError("Animations keys and values has different elements count!");
        return;
    }
    for (size_t i = 0; i < animatorKeys.size(); ++i) {
        // emplace does not overwrite an existing entry, which is what keeps the first animator of
        // a repeated key.
        if (!animators.emplace(animatorKeys[i], animatorValues[i]).second)
            engine::Debug::LogWarning("AnimationHandler has the key " + animatorKeys[i] +
                                      " more than once; the first animator is used");
    }
}

bool AnimationHandler::TryGetEventData(const std::string& eventData, EventData& out) const {
    std::vector<std::string> parts = SplitAtUnderscores(eventData);
    // Neither a key nor a parameter name may contain an underscore: "left_arm_Speed_2" splits into
    // four parts and is refused.
    if (parts.size() != 3) {
        engine::Debug::LogError("Incorrect event data!");
        return false;
    }
    const auto found = animators.find(parts[0]);
    // A key whose reference is empty is treated like an unknown key.
    engine::Animator* animator = found != animators.end() ? found->second.get() : nullptr;
    if (!animator) {
        engine::Debug::LogError("AnimationHandler does not contains animator " + parts[0]);
        return false;
    }
    // The output is filled only after both checks pass, so a failed call leaves it untouched.
    out.animator = animator;
    out.parameter = std::move(parts[1]);
    out.value = std::move(parts[2]);
    return true;
}

template <class T>
void AnimationHandler::SetParameter(const std::string& eventData,
                                    bool (*parse)(std::string_view, T&), const char* parseError,
                                    void (engine::Animator::*set)(std::string_view, T)) {
    EventData data;
    if (!TryGetEventData(eventData, data)) return;
    T value{};
    // Parsing comes before the setter, so a bad value leaves the animator's parameter as it was.
    if (!parse(data.value, value)) {
        engine::Debug::LogError(parseError);
        return;
    }
    (data.animator->*set)(data.parameter, value);
}

void AnimationHandler::OnAnimationEventSetInt(const std::string& eventData) {
    SetParameter<int>(eventData, &Module::General::TryParseInt32,
                      "Can't parse Int32 from Event Data!", &engine::Animator::SetInteger);
}

void AnimationHandler::OnAnimationEventSetBool(const std::string& eventData) {
    SetParameter<bool>(eventData, &Module::General::TryParseBoolean,
                       "Can't parse Boolean from Event Data!", &engine::Animator::SetBool);
}

void AnimationHandler::OnAnimationEventSetFloat(const std::string& eventData) {
    SetParameter<float>(eventData, &Module::General::TryParseSingle,
                        "Can't parse Single from Event Data!", &engine::Animator::SetFloat);
}

void AnimationHandler::OnAnimationEventSetTrigger(const std::string& eventData) {
    EventData data;
    // The third part must be present though it is unused: "door_Open_" passes with an empty value,
    // while "door_Open" has two parts and is refused.
    if (!TryGetEventData(eventData, data)) return;
    data.animator->SetTrigger(data.parameter);
}

}  // namespace Brawnex
