#pragma once
// ConfigurableJoint: a joint whose six degrees of freedom (three linear,
// three angular, in joint space) are each Locked, Limited or Free, with
// drives that pull the body towards a target pose. It is the joint of the
// active ragdolls: each limb's joint drives it towards `targetRotation`.
//
// Joint space: x is `axis`, y `secondaryAxis` (made orthogonal), z their
// cross product, all as they stood when the joint was made. The joint's pose
// is that of the connected body relative to this one, in joint space: it is
// identity when the joint is made, and a limb rotated by R (in joint space)
// from its starting pose shows the joint rotation R^-1. `targetRotation`,
// the angular limits and `targetPosition` all refer to that joint pose (set
// targetRotation = Inverse(R) to hold the limb at R).
//
// Limits: angular X from lowAngularXLimit to highAngularXLimit (degrees,
// -177..177), angular Y and Z within +-angularYLimit / angularZLimit
// (0..177; the middle axis Y holds at most 90); the linear limit is the
// distance allowed along each Limited linear axis.
//
// Drives (JointDrive): with RotationDriveMode::XandYZ, angularXDrive turns
// about x and angularYZDrive about y and z; with Slerp, slerpDrive turns
// about the axis of the remaining rotation. Each applies
// spring * angle error - damper * (relative angular velocity -
// targetAngularVelocity), capped at maximumForce (per joint axis), as an
// implicit spring-damper: stable for every spring, damper and maximumForce
// at the 0.02 s step, on any body (a damper only slows, a spring never adds
// energy).
//
// Simulation: two Bullet constraints per joint. Motions and limits are a
// btGeneric6DofSpring2Constraint (Z-Y-X Euler order, so x is the twist about
// the limb's own axis); it is Bullet's best-tested 6-DoF joint and handles
// locked, limited and free axes and limit bounce. The drives are our own
// constraint rows (detail/DriveConstraint.h) rather than that constraint's
// springs or motors: its springs are explicit and Bullet caps their
// stiffness at what one step can carry, so strong ragdoll drives would
// quietly go soft, and they act per Euler angle, which cannot give a slerp
// drive. Our rows are implicit spring-dampers about the axis of the
// remaining rotation, stable at any stiffness or softness. Both are solved
// by the world's solver (detail/JointSolver.h), which solves soft rows in
// the soft-constraint form and warm-starts joint rows so that chains of
// light limbs under a heavy body converge over steps; a
// ragdoll that must hold a standing pose also wants solverIterations ~20 on
// its bodies.

#include "engine/math/Quaternion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/SoftJointLimit.h"

namespace engine {

class ConfigurableJoint : public Joint {
public:
    const Vector3& secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& value);
    /// Axis and secondary axis are given in world space (at creation).
    bool configuredInWorldSpace() const { return configuredInWorldSpace_; }
    void SetConfiguredInWorldSpace(bool value);

    ConfigurableJointMotion xMotion() const { return xMotion_; }
    void SetXMotion(ConfigurableJointMotion value);
    ConfigurableJointMotion yMotion() const { return yMotion_; }
    void SetYMotion(ConfigurableJointMotion value);
    ConfigurableJointMotion zMotion() const { return zMotion_; }
    void SetZMotion(ConfigurableJointMotion value);
    ConfigurableJointMotion angularXMotion() const { return angularXMotion_; }
    void SetAngularXMotion(ConfigurableJointMotion value);
    ConfigurableJointMotion angularYMotion() const { return angularYMotion_; }
    void SetAngularYMotion(ConfigurableJointMotion value);
    ConfigurableJointMotion angularZMotion() const { return angularZMotion_; }
    void SetAngularZMotion(ConfigurableJointMotion value);

    const SoftJointLimit& linearLimit() const { return linearLimit_; }
    void SetLinearLimit(const SoftJointLimit& value);
    const SoftJointLimit& lowAngularXLimit() const { return lowAngularXLimit_; }
    void SetLowAngularXLimit(const SoftJointLimit& value);
    const SoftJointLimit& highAngularXLimit() const { return highAngularXLimit_; }
    void SetHighAngularXLimit(const SoftJointLimit& value);
    const SoftJointLimit& angularYLimit() const { return angularYLimit_; }
    void SetAngularYLimit(const SoftJointLimit& value);
    const SoftJointLimit& angularZLimit() const { return angularZLimit_; }
    void SetAngularZLimit(const SoftJointLimit& value);

    const JointDrive& xDrive() const { return xDrive_; }
    void SetXDrive(const JointDrive& value);
    const JointDrive& yDrive() const { return yDrive_; }
    void SetYDrive(const JointDrive& value);
    const JointDrive& zDrive() const { return zDrive_; }
    void SetZDrive(const JointDrive& value);
    const JointDrive& angularXDrive() const { return angularXDrive_; }
    void SetAngularXDrive(const JointDrive& value);
    const JointDrive& angularYZDrive() const { return angularYZDrive_; }
    void SetAngularYZDrive(const JointDrive& value);
    const JointDrive& slerpDrive() const { return slerpDrive_; }
    void SetSlerpDrive(const JointDrive& value);
    RotationDriveMode rotationDriveMode() const { return rotationDriveMode_; }
    void SetRotationDriveMode(RotationDriveMode value);

    /// Joint space (see the header comment).
    const Vector3& targetPosition() const { return targetPosition_; }
    void SetTargetPosition(const Vector3& value);
    const Vector3& targetVelocity() const { return targetVelocity_; }
    void SetTargetVelocity(const Vector3& value);
    const Quaternion& targetRotation() const { return targetRotation_; }
    void SetTargetRotation(const Quaternion& value);
    /// rad/s, joint space.
    const Vector3& targetAngularVelocity() const { return targetAngularVelocity_; }
    void SetTargetAngularVelocity(const Vector3& value);

    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("secondaryAxis", secondaryAxis_);
        v("configuredInWorldSpace", configuredInWorldSpace_);
        v("xMotion", xMotion_);
        v("yMotion", yMotion_);
        v("zMotion", zMotion_);
        v("angularXMotion", angularXMotion_);
        v("angularYMotion", angularYMotion_);
        v("angularZMotion", angularZMotion_);
        v("linearLimit", linearLimit_);
        v("lowAngularXLimit", lowAngularXLimit_);
        v("highAngularXLimit", highAngularXLimit_);
        v("angularYLimit", angularYLimit_);
        v("angularZLimit", angularZLimit_);
        v("xDrive", xDrive_);
        v("yDrive", yDrive_);
        v("zDrive", zDrive_);
        v("angularXDrive", angularXDrive_);
        v("angularYZDrive", angularYZDrive_);
        v("slerpDrive", slerpDrive_);
        v("rotationDriveMode", rotationDriveMode_);
        v("targetPosition", targetPosition_);
        v("targetVelocity", targetVelocity_);
        v("targetRotation", targetRotation_);
        v("targetAngularVelocity", targetAngularVelocity_);
    }

private:
    void Describe(detail::JointDesc& out) const override;

    Vector3 secondaryAxis_ = Vector3::up();
    bool configuredInWorldSpace_ = false;
    ConfigurableJointMotion xMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion_ = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    JointDrive xDrive_;
    JointDrive yDrive_;
    JointDrive zDrive_;
    JointDrive angularXDrive_;
    JointDrive angularYZDrive_;
    JointDrive slerpDrive_;
    RotationDriveMode rotationDriveMode_ = RotationDriveMode::XandYZ;
    Vector3 targetPosition_;
    Vector3 targetVelocity_;
    Quaternion targetRotation_;
    Vector3 targetAngularVelocity_;
};

}  // namespace engine
