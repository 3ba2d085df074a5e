#pragma once
// A call placed at a time in an animation clip: the animator calls the
// handler registered under `functionName` on its object (see
// AnimationEventReceiver) with the event, from which the handler reads the
// argument it expects.

#include <string>

namespace engine {

class AnimationClip;

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    /// The clip that fired it (set while dispatching; null in data).
    const AnimationClip* clip = nullptr;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("functionName", functionName);
        v("stringParameter", stringParameter);
        v("floatParameter", floatParameter);
        v("intParameter", intParameter);
    }
};

}  // namespace engine
