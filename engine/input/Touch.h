#pragma once
// One finger as the per-frame touch API reports it (Input::GetTouch).

#include "engine/input/DeviceControls.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    /// Screen pixels, origin bottom left.
    Vector2 position;
    Vector2 rawPosition;
    /// Movement since the last frame.
    Vector2 deltaPosition;
    /// Seconds since the last frame.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
