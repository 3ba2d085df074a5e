#pragma once
// What one body mode does to one limb: its joint drive, how its animated limb
// follows the animation, the joint's angular motion, the limb's mass, and
// optionally its drag and joint limits.

#include "engine/physics/PhysicsEnums.h"
#include "fighters/body/AnimatedLimb.h"
#include "fighters/body/BoneRotationData.h"
#include "fighters/body/JointDriveInstaller.h"

namespace Brawnex::Characters {

struct BodyModeData {
    Characters::JointDriveInstaller jointDriveInstaller;
    AnimatedLimb::CopyMode animatedMode = AnimatedLimb::CopyMode::None;
    engine::ConfigurableJointMotion motion = engine::ConfigurableJointMotion::Limited;
    float bodyMass = 0;
    bool needChangeBodyDrag = false;
    float bodyDrag = 0;
    bool canChangeAngle = false;
    Characters::BoneRotationData boneRotationData;

    Characters::JointDriveInstaller& JointDriveInstaller() { return jointDriveInstaller; }
    AnimatedLimb::CopyMode AnimatedMode() const { return animatedMode; }
    engine::ConfigurableJointMotion Motion() const { return motion; }
    float BodyMass() const { return bodyMass; }
    bool NeedChangeBodyDrag() const { return needChangeBodyDrag; }
    float BodyDrag() const { return bodyDrag; }
    bool CanChangeAngle() const { return canChangeAngle; }
    const Characters::BoneRotationData& BoneRotationData() const { return boneRotationData; }

    template <class V>
    void Fields(V& v) {
        v("jointDriveInstaller", jointDriveInstaller);
        v("animatedMode", animatedMode);
        v("motion", motion);
        v("bodyMass", bodyMass);
        v("needChangeBodyDrag", needChangeBodyDrag);
        v("bodyDrag", bodyDrag);
        v("canChangeAngle", canChangeAngle);
        v("boneRotationData", boneRotationData);
    }
};

}  // namespace Brawnex::Characters
