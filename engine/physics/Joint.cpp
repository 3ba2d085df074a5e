/*
 * Keeps a joint's settings and passes each change on to the physics world. Enabling adds the
 * joint; disabling or destroying it removes it. In between, a setter stores its value before it
 * notifies, because the world is handed the joint itself; without a current world the value is
 * simply kept. The force and torque getters add up what Bullet measured for two constraints, the
 * limits and the drives.
 */
#include "engine/physics/Joint.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/JointDesc.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::CurrentWorld;
using detail::FromBt;
using detail::JointDesc;
using detail::RequireWorld;

Joint::~Joint() {
    // The derived part is already destroyed here, so nothing on this path may call Describe, which
    // is pure virtual at this level.
    if (!record_) return;
    if (auto* world = CurrentWorld()) world->RemoveJoint(*this);
}

void Joint::OnComponentEnable() {
    if (auto* world = RequireWorld("Joint")) world->AddJoint(*this);
}

void Joint::OnComponentDisable() {
    if (auto* world = CurrentWorld()) world->RemoveJoint(*this);
}

bool Joint::SameVector(const Vector3& a, const Vector3& b) {
    // -0 equals 0 here, while a NaN component never matches, so writing it again counts as a
    // change.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

void Joint::FrameChanged() {
    if (auto* world = CurrentWorld()) world->JointFrameChanged(*this);
}

void Joint::LimitsChanged() {
    if (auto* world = CurrentWorld()) world->JointLimitsChanged(*this);
}

void Joint::DrivesChanged() {
    if (auto* world = CurrentWorld()) world->JointDrivesChanged(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    if (connectedBody_.get() == body) return;
    connectedBody_ = body;
    FrameChanged();
}

void Joint::AnchorChanged() {
    if (auto* world = CurrentWorld()) world->JointAnchorChanged(*this);
}

void Joint::SetAnchor(const Vector3& value) {
    if (SameVector(value, anchor_)) return;
    anchor_ = value;
    AnchorChanged();
}

void Joint::SetConnectedAnchor(const Vector3& value) {
    // An explicit connected anchor is meant to stay.
    autoConfigureConnectedAnchor_ = false;
    if (SameVector(value, connectedAnchor_)) return;
    connectedAnchor_ = value;
    AnchorChanged();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    if (value == autoConfigureConnectedAnchor_) return;
    autoConfigureConnectedAnchor_ = value;
    AnchorChanged();
}

void Joint::SetAxis(const Vector3& value) {
    if (SameVector(value, axis_)) return;
    axis_ = value;
    FrameChanged();
}

void Joint::SetBreakForce(float value) {
    // The negated comparison rejects NaN as well as negative values; infinity passes and means the
    // joint does not break.
    if (!(value >= 0.0f)) {
        Debug::LogError("Joint breakForce must not be negative");
        return;
    }
    breakForce_ = value;
    // An infinite limit can't be exceeded, so setting one gives no reason to start measuring.
    if (record_ && std::isfinite(value))
        if (auto* world = CurrentWorld()) world->EnableFeedback(*record_);
}

void Joint::SetBreakTorque(float value) {
    if (!(value >= 0.0f)) {
        Debug::LogError("Joint breakTorque must not be negative");
        return;
    }
    breakTorque_ = value;
    if (record_ && std::isfinite(value))
        if (auto* world = CurrentWorld()) world->EnableFeedback(*record_);
}

void Joint::SetEnableCollision(bool value) {
    if (enableCollision_ == value) return;
    enableCollision_ = value;
    // Collision filtering between the pair is set when the joint joins the world.
    if (record_) record_->rebuild = true;
    // Called after the rebuild flag is set, so the world finds it when it handles the change.
    if (auto* world = CurrentWorld()) world->JointLimitsChanged(*this);
}

Vector3 Joint::currentForce() const {
    if (!record_) return Vector3();
    // Measuring starts with the first request, so a meaningful value needs a simulated step after
    // it.
    if (!record_->wantsFeedback)
        if (auto* world = CurrentWorld()) world->EnableFeedback(*record_);
    if (!record_->inWorld) return Vector3();
    return FromBt(record_->limitFeedback.m_appliedForceBodyA +
                  record_->driveFeedback.m_appliedForceBodyA);
}

Vector3 Joint::currentTorque() const {
    if (!record_) return Vector3();
    if (!record_->wantsFeedback)
        if (auto* world = CurrentWorld()) world->EnableFeedback(*record_);
    if (!record_->inWorld) return Vector3();
    const btVector3 force =
        record_->limitFeedback.m_appliedForceBodyA + record_->driveFeedback.m_appliedForceBodyA;
    const btVector3 torque =
        record_->limitFeedback.m_appliedTorqueBodyA + record_->driveFeedback.m_appliedTorqueBodyA;
    // Bullet reports the torque about the body's centre of mass.
    const btRigidBody& body = *record_->a->body;
    // The frame's origin is the anchor relative to the centre of mass in body space; the transform
    // takes it to world space, where the force is given.
    const btVector3 anchor =
        body.getCenterOfMassTransform() * record_->limits->getFrameOffsetA().getOrigin();
    // Shifts the torque to the anchor by taking off r x F. With the anchor 2 m from the centre
    // along x and 10 N along y, r x F is 20 N m about z, so a reported 20 becomes 0.
    return FromBt(torque - (anchor - body.getCenterOfMassPosition()).cross(force));
}

}  // namespace engine
