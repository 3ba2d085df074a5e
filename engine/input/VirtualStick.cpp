/*
 * Turns finger points into a stick value and queues it only when it differs from the last one
 * sent. Press picks the reference point, Drag measures from it, and Release sends zero.
 */
#include "engine/input/VirtualStick.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {

void VirtualStick::SetOrigin(Vector2 origin) {
    origin_ = origin;
}

void VirtualStick::Press(Vector2 point) {
    dragging_ = true;
    pressPoint_ = point;
    if (behaviour == Behaviour::ExactPositionWithDynamicOrigin) origin_ = point;
    // The offset from the press point is still zero here, so there is nothing to send.
    if (behaviour == Behaviour::RelativePositionWithStaticOrigin) return;
    Drag(point);
}

void VirtualStick::Drag(Vector2 point) {
    if (!dragging_) return;
    if (movementRange <= 0.0f) {
        Debug::LogError("VirtualStick: movementRange must be positive");
        return;
    }
    const Vector2 from =
        behaviour == Behaviour::RelativePositionWithStaticOrigin ? pressPoint_ : origin_;
    // With a range of 50, an offset of (60, 80) is clamped to (30, 40) and sent as (0.6, 0.8).
    const Vector2 offset = Vector2::ClampMagnitude(point - from, movementRange);
    Send(offset / movementRange);
}

void VirtualStick::Release() {
    dragging_ = false;
    Send(Vector2::zero());
}

void VirtualStick::Send(Vector2 value) {
    if (value == value_) return;
    value_ = value;
    InputSystem::QueueControlValue(controlPath, value);
}

}  // namespace engine
