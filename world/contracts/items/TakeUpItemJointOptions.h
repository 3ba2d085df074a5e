#pragma once
// How a hand (or a hazard's jaws) holds what it takes up: the settings of the
// configurable joint ConfigurableJointInstaller adds for each pick-up
// (settings/Joints/*.json). Only the motions, the connected anchor, the three
// linear drives, the rotation drive mode and the angular drives are applied;
// the springs, limits, targets, projection and body swap are kept as data.


#include "engine/assets/SettingsAsset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/SoftJointLimit.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex::Items {

class TakeUpItemJointOptions : public engine::SettingsAsset {
public:
    /// A spring on a joint limit (kept as data).
    struct LimitSpring {
        float spring = 0;
        float damper = 0;

        template <class V>
        void Fields(V& v) {
            v("spring", spring);
            v("damper", damper);
        }
    };

    enum class ProjectionMode : int { None = 0, PositionAndRotation = 1 };

    engine::ConfigurableJointMotion motion = engine::ConfigurableJointMotion::Locked;
    engine::ConfigurableJointMotion angularMotion = engine::ConfigurableJointMotion::Locked;
    /// On: the held body stays where it was taken; off: its `connectedAnchors`
    /// point (in its own space) is pulled onto the hand point.
    bool autoConfigureConnection = true;
    engine::Vector3 connectedAnchors;
    LimitSpring linearLimitSpring;
    LimitSpring angularXLimitSpring;
    LimitSpring angularYLimitSpring;
    engine::SoftJointLimit linearLimit;
    engine::SoftJointLimit lowAngularXLimit;
    engine::SoftJointLimit highAngularXLimit;
    engine::SoftJointLimit angularYLimit;
    engine::SoftJointLimit angularZLimit;
    engine::Vector3 targetPosition;
    engine::Vector3 targetVelocity;
    engine::JointDrive xDrive;
    engine::JointDrive yDrive;
    engine::JointDrive zDrive;
    engine::Quaternion targetRotation;
    engine::Vector3 targetAngularVelocity;
    engine::RotationDriveMode rotationDriveMode = engine::RotationDriveMode::XandYZ;
    engine::JointDrive angularXDrive;
    engine::JointDrive angularYZDrive;
    engine::JointDrive slerpDrive;
    ProjectionMode projectionMode = ProjectionMode::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180;
    bool swapBodies = false;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("motion", motion);
        v("angularMotion", angularMotion);
        v("autoConfigureConnection", autoConfigureConnection);
        v("connectedAnchors", connectedAnchors);
        v("linearLimitSpring", linearLimitSpring);
        v("angularXLimitSpring", angularXLimitSpring);
        v("angularYLimitSpring", angularYLimitSpring);
        v("linearLimit", linearLimit);
        v("lowAngularXLimit", lowAngularXLimit);
        v("highAngularXLimit", highAngularXLimit);
        v("angularYLimit", angularYLimit);
        v("angularZLimit", angularZLimit);
        v("targetPosition", targetPosition);
        v("targetVelocity", targetVelocity);
        v("xDrive", xDrive);
        v("yDrive", yDrive);
        v("zDrive", zDrive);
        v("targetRotation", targetRotation);
        v("targetAngularVelocity", targetAngularVelocity);
        v("rotationDriveMode", rotationDriveMode);
        v("angularXDrive", angularXDrive);
        v("angularYZDrive", angularYZDrive);
        v("slerpDrive", slerpDrive);
        v("projectionMode", projectionMode);
        v("projectionDistance", projectionDistance);
        v("projectionAngle", projectionAngle);
        v("swapBodies", swapBodies);
    }
};

}  // namespace Brawnex::Items
