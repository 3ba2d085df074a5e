#include "services/scene/AnimationHandler.h"

#include "engine/log/Debug.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex {

namespace {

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
    animators.clear();
    if (animatorKeys.size() != animatorValues.size()) {
        engine::Debug::LogError("Animations keys and values has different elements count!");
        return;
    }
    for (size_t i = 0; i < animatorKeys.size(); ++i) {
        if (!animators.emplace(animatorKeys[i], animatorValues[i]).second)
            engine::Debug::LogWarning("AnimationHandler has the key " + animatorKeys[i] +
                                      " more than once; the first animator is used");
    }
}

bool AnimationHandler::TryGetEventData(const std::string& eventData, EventData& out) const {
    std::vector<std::string> parts = SplitAtUnderscores(eventData);
    if (parts.size() != 3) {
        engine::Debug::LogError("Incorrect event data!");
        return false;
    }
    const auto found = animators.find(parts[0]);
    engine::Animator* animator = found != animators.end() ? found->second.get() : nullptr;
    if (!animator) {
        engine::Debug::LogError("AnimationHandler does not contains animator " + parts[0]);
        return false;
    }
    out.animator = animator;
    out.parameter = std::move(parts[1]);
    out.value = std::move(parts[2]);
    return true;
}

void AnimationHandler::OnAnimationEventSetInt(const std::string& eventData) {
    EventData data;
    if (!TryGetEventData(eventData, data)) return;
    int value = 0;
    if (!Module::General::TryParseInt32(data.value, value)) {
        engine::Debug::LogError("Can't parse Int32 from Event Data!");
        return;
    }
    data.animator->SetInteger(data.parameter, value);
}

void AnimationHandler::OnAnimationEventSetBool(const std::string& eventData) {
    EventData data;
    if (!TryGetEventData(eventData, data)) return;
    bool value = false;
    if (!Module::General::TryParseBoolean(data.value, value)) {
        engine::Debug::LogError("Can't parse Boolean from Event Data!");
        return;
    }
    data.animator->SetBool(data.parameter, value);
}

void AnimationHandler::OnAnimationEventSetFloat(const std::string& eventData) {
    EventData data;
    if (!TryGetEventData(eventData, data)) return;
    float value = 0;
    if (!Module::General::TryParseSingle(data.value, value)) {
        engine::Debug::LogError("Can't parse Single from Event Data!");
        return;
    }
    data.animator->SetFloat(data.parameter, value);
}

void AnimationHandler::OnAnimationEventSetTrigger(const std::string& eventData) {
    EventData data;
    if (!TryGetEventData(eventData, data)) return;
    data.animator->SetTrigger(data.parameter);
}

}  // namespace Brawnex
