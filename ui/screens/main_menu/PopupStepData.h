#pragma once
// One step of a popup's opening: the scale to reach and the time to reach it.

#include "engine/math/Vector3.h"

namespace Brawnex::UI {

struct PopupStepData {
    float stepScale = 1.0f;
    /// s
    float stepDuration = 0.1f;

    engine::Vector3 StepScale() const { return {stepScale, stepScale, 1}; }
    float StepDuration() const { return stepDuration; }

    template <class V>
    void Fields(V& v) {
        v("stepScale", stepScale);
        v("stepDuration", stepDuration);
    }
};

}  // namespace Brawnex::UI
