#pragma once
// A joint's degrees of freedom, limits and drives in one record, filled by
// each joint kind (Joint::Describe) and turned into Bullet constraints by
// the world.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/SoftJointLimit.h"

namespace engine::detail {

struct JointDesc {
    Vector3 secondaryAxis = Vector3::up();
    bool configuredInWorldSpace = false;
    ConfigurableJointMotion linear[3] = {ConfigurableJointMotion::Locked,
                                         ConfigurableJointMotion::Locked,
                                         ConfigurableJointMotion::Locked};
    ConfigurableJointMotion angular[3] = {ConfigurableJointMotion::Locked,
                                          ConfigurableJointMotion::Locked,
                                          ConfigurableJointMotion::Locked};
    SoftJointLimit linearLimit;
    SoftJointLimit lowAngularXLimit;   // degrees
    SoftJointLimit highAngularXLimit;  // degrees
    SoftJointLimit angularYLimit;
    SoftJointLimit angularZLimit;

    JointDrive linearDrive[3];
    JointDrive angularXDrive;
    JointDrive angularYZDrive;
    JointDrive slerpDrive;
    RotationDriveMode rotationDriveMode = RotationDriveMode::XandYZ;
    Vector3 targetPosition;
    Vector3 targetVelocity;
    Quaternion targetRotation;
    Vector3 targetAngularVelocity;
};

}  // namespace engine::detail
