/*
 * Converts a wanted local rotation into the target rotation a joint expects, in the joint's own
 * axes.
 */
#include "fighters/body/ConfigurableJointExtensions.h"

#include "engine/log/Debug.h"
#include "engine/physics/ConfigurableJoint.h"

namespace Brawnex::Characters {

void ConfigurableJointExtensions::SetTargetRotationLocal(
    engine::ConfigurableJoint& joint, const engine::Quaternion& targetLocalRotation,
    const engine::Quaternion& startLocalRotation) {
    using engine::Quaternion;
    using engine::Vector3;
    if (joint.configuredInWorldSpace()) {
        engine::Debug::LogError(
            "SetTargetRotationLocal should not be used with joints that are configured in world "
            "space. For world space joints, use SetTargetRotation.");
        return;
    }
    const Vector3 right = joint.axis();
    const Vector3 forward = Vector3::Cross(right, joint.secondaryAxis()).normalized();
    // Up is derived again because the secondary axis need not be perpendicular to the axis. Axes
    // (1, 0, 0) and (0, 1, 0) give forward (0, 0, 1) and up (0, 1, 0).
    const Vector3 up = Vector3::Cross(forward, right).normalized();
    const Quaternion worldToJointSpace = Quaternion::LookRotation(forward, up);
    // The target is inverted: with those axes and an identity start, 30 degrees about X becomes
    // -30. A target equal to the start gives identity.
    Quaternion result = Quaternion::Inverse(worldToJointSpace) *
                        (Quaternion::Inverse(targetLocalRotation) * startLocalRotation) *
                        worldToJointSpace;
    joint.SetTargetRotation(result);
}

}  // namespace Brawnex::Characters
