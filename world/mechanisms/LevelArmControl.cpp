/*
 * Turns a lever's angle into an event. Each frame Update tests the angle against the rest zone;
 * being inside clears the status, and being outside raises the event, which the status then holds
 * back from repeating unless activation is permanent.
 */
#include "world/mechanisms/LevelArmControl.h"

#include "engine/log/Debug.h"

namespace Brawnex::World {

engine::Vector3 LevelArmControl::LocalEulerAngles() const {
    const engine::Transform* lever = leverArmTransform.get();
    // A missing lever reads as angle 0, which is at rest for any positive activation angle.
    return lever ? lever->localEulerAngles() : engine::Vector3::zero();
}

bool LevelArmControl::IsIncorrectAngleValue(float value) const {
    // The zone straddles 0: with 70, both 30 and 330 are at rest, while 70 and 290 already count
    // as pushed.
    return value < leverArmActivateAngle ||
           value > static_cast<float>(CIRCLE_DEGREE) - leverArmActivateAngle;
}

bool LevelArmControl::IsMechanismInDeactivePosition() const {
    const engine::Vector3 angles = LocalEulerAngles();
    switch (static_cast<std::int32_t>(axes)) {
        case static_cast<std::int32_t>(Axes::X):
            return IsIncorrectAngleValue(angles.x);
        case static_cast<std::int32_t>(Axes::Z):
            return IsIncorrectAngleValue(angles.z);
        case static_cast<std::int32_t>(Axes::X) | static_cast<std::int32_t>(Axes::Z):
            // One axis at rest is enough, so both must leave the zone to activate.
            return IsIncorrectAngleValue(angles.x) || IsIncorrectAngleValue(angles.z);
        default:
            engine::Debug::LogError("Not found mechanism active position type!");
            return false;
    }
}

void LevelArmControl::Update() {
    if (IsMechanismInDeactivePosition()) {
        mechanismActivatationArmsStatus = false;
        return;
    }
    if (!isPermanentActivation && mechanismActivatationArmsStatus) return;
    OnArmSetDown.Invoke();
    mechanismActivatationArmsStatus = true;
}

}  // namespace Brawnex::World
