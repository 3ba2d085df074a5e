/*
 * Stores the joint's settings and sorts each change by how much the world must redo. Axis changes
 * go through FrameChanged, which takes the rest pose anew; motions and limits use LimitsChanged,
 * drives and targets DrivesChanged, and both are applied in place. Describe hands the values over
 * in a JointDesc, so a new setting needs its line there too.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/detail/JointDesc.h"

namespace engine {

void ConfigurableJoint::SetSecondaryAxis(const Vector3& value) {
    // Writing the same axis must not rebuild the joint: the pose at that moment would become the
    // new zero for targetRotation and the angular limits.
    if (SameVector(value, secondaryAxis_)) return;
    secondaryAxis_ = value;
    FrameChanged();
}

void ConfigurableJoint::SetConfiguredInWorldSpace(bool value) {
    if (value == configuredInWorldSpace_) return;
    configuredInWorldSpace_ = value;
    FrameChanged();
}

// Every setter stores the value and tells the world what kind of change it is.
#define BRAWLER_JOINT_SETTER(Name, member, changed)                  \
    void ConfigurableJoint::Set##Name(BRAWLER_PARAM(member) value) { \
        member = value;                                              \
        changed();                                                   \
    }
// Macros expand where they are used, so this may follow the setter macro and be redefined further
// down: structs are passed by const reference, the enums below by value, to match the header's
// declarations.
#define BRAWLER_PARAM(member) const decltype(member)&

// These setters do not compare with the old value, so an unchanged write still notifies the world,
// and for a drive or target still wakes the bodies.
BRAWLER_JOINT_SETTER(LinearLimit, linearLimit_, LimitsChanged)
BRAWLER_JOINT_SETTER(LowAngularXLimit, lowAngularXLimit_, LimitsChanged)
BRAWLER_JOINT_SETTER(HighAngularXLimit, highAngularXLimit_, LimitsChanged)
BRAWLER_JOINT_SETTER(AngularYLimit, angularYLimit_, LimitsChanged)
BRAWLER_JOINT_SETTER(AngularZLimit, angularZLimit_, LimitsChanged)
BRAWLER_JOINT_SETTER(XDrive, xDrive_, DrivesChanged)
BRAWLER_JOINT_SETTER(YDrive, yDrive_, DrivesChanged)
BRAWLER_JOINT_SETTER(ZDrive, zDrive_, DrivesChanged)
BRAWLER_JOINT_SETTER(AngularXDrive, angularXDrive_, DrivesChanged)
BRAWLER_JOINT_SETTER(AngularYZDrive, angularYZDrive_, DrivesChanged)
BRAWLER_JOINT_SETTER(SlerpDrive, slerpDrive_, DrivesChanged)
BRAWLER_JOINT_SETTER(TargetPosition, targetPosition_, DrivesChanged)
BRAWLER_JOINT_SETTER(TargetVelocity, targetVelocity_, DrivesChanged)
BRAWLER_JOINT_SETTER(TargetRotation, targetRotation_, DrivesChanged)
BRAWLER_JOINT_SETTER(TargetAngularVelocity, targetAngularVelocity_, DrivesChanged)

#undef BRAWLER_PARAM
#define BRAWLER_PARAM(member) decltype(member)
BRAWLER_JOINT_SETTER(XMotion, xMotion_, LimitsChanged)
BRAWLER_JOINT_SETTER(YMotion, yMotion_, LimitsChanged)
BRAWLER_JOINT_SETTER(ZMotion, zMotion_, LimitsChanged)
BRAWLER_JOINT_SETTER(AngularXMotion, angularXMotion_, LimitsChanged)
BRAWLER_JOINT_SETTER(AngularYMotion, angularYMotion_, LimitsChanged)
BRAWLER_JOINT_SETTER(AngularZMotion, angularZMotion_, LimitsChanged)
BRAWLER_JOINT_SETTER(RotationDriveMode, rotationDriveMode_, DrivesChanged)

#undef BRAWLER_PARAM
#undef BRAWLER_JOINT_SETTER

void ConfigurableJoint::Describe(detail::JointDesc& out) const {
    out.secondaryAxis = secondaryAxis_;
    out.configuredInWorldSpace = configuredInWorldSpace_;
    // Indices 0, 1, 2 stand for x, y, z in linear, angular and linearDrive, so a Locked yMotion_
    // lands in linear[1].
    out.linear[0] = xMotion_;
    out.linear[1] = yMotion_;
    out.linear[2] = zMotion_;
    out.angular[0] = angularXMotion_;
    out.angular[1] = angularYMotion_;
    out.angular[2] = angularZMotion_;
    out.linearLimit = linearLimit_;
    out.lowAngularXLimit = lowAngularXLimit_;
    out.highAngularXLimit = highAngularXLimit_;
    out.angularYLimit = angularYLimit_;
    out.angularZLimit = angularZLimit_;
    out.linearDrive[0] = xDrive_;
    out.linearDrive[1] = yDrive_;
    out.linearDrive[2] = zDrive_;
    // Both sets of angular drives are copied whatever the mode; rotationDriveMode goes along to
    // tell which one applies.
    out.angularXDrive = angularXDrive_;
    out.angularYZDrive = angularYZDrive_;
    out.slerpDrive = slerpDrive_;
    out.rotationDriveMode = rotationDriveMode_;
    out.targetPosition = targetPosition_;
    out.targetVelocity = targetVelocity_;
    out.targetRotation = targetRotation_;
    out.targetAngularVelocity = targetAngularVelocity_;
}

}  // namespace engine
