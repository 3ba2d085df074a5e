// Joints: capturing a joint's frames when it is made, building its two
// Bullet constraints (limits and drives), keeping them in line with the
// component, and breaking them.
//
// Bullet frames are relative to each body's mass frame, so they change when
// a body's principal frame or scale changes, or an anchor is written
// (UpdateJointFrames). Only a new axis or connected body captures the rest
// rotations again; an anchor write keeps them and the constraints, with
// their warm-start impulses.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/JointDesc.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// The joint frame (x = axis, y = secondary axis made orthogonal, z = x cross
// y) as a rotation.
Quaternion FrameRotation(Vector3 axis, Vector3 secondary) {
    axis = axis.normalized();
    if (axis == Vector3::zero()) axis = Vector3::right();
    Vector3 z = Vector3::Cross(axis, secondary).normalized();
    if (z == Vector3::zero()) {
        // Secondary axis along the axis: any perpendicular will do.
        const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::forward();
        z = Vector3::Cross(axis, helper).normalized();
    }
    const Vector3 y = Vector3::Cross(z, axis);
    btMatrix3x3 basis(axis.x, y.x, z.x, axis.y, y.y, z.y, axis.z, y.z, z.z);
    btQuaternion q;
    basis.getRotation(q);
    return FromBt(q.normalized());
}

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

// ---- Entry points -------------------------------------------------------------

void WorldImpl::AddJoint(Joint& j) {
    if (j.record_) return;
    auto record = std::make_unique<JointRecord>(j);
    j.record_ = record.get();
    CaptureJoint(*record);
    joints_.push_back(std::move(record));
    structureDirty_ = true;
}

void WorldImpl::RemoveJoint(Joint& j) {
    JointRecord* record = j.record_;
    if (!record) return;
    RemoveJointFromWorld(*record);
    brokenJoints_.erase(std::remove(brokenJoints_.begin(), brokenJoints_.end(), record),
                        brokenJoints_.end());
    if (record->drivesPending)
        pendingDrives_.erase(std::remove(pendingDrives_.begin(), pendingDrives_.end(), record),
                             pendingDrives_.end());
    j.record_ = nullptr;
    joints_.erase(std::find_if(joints_.begin(), joints_.end(),
                               [&](const auto& p) { return p.get() == record; }));
}

void WorldImpl::JointFrameChanged(Joint& j) {
    if (!j.record_) return;
    JointRecord& r = *j.record_;
    if (r.breakPending) return;
    RemoveJointFromWorld(r);
    CaptureJoint(r);
    r.rebuild = true;
    structureDirty_ = true;
}

void WorldImpl::JointAnchorChanged(Joint& j) {
    if (!j.record_) return;
    JointRecord& r = *j.record_;
    // Not captured yet: the capture places the connected anchor.
    if (r.breakPending || !r.captured) return;
    if (j.autoConfigureConnectedAnchor()) PlaceConnectedAnchor(j);
    // Built joints get their new frames now; others when they are built.
    if (!r.inWorld) return;
    UpdateJointFrames(r);
    WakeJointBodies(r);
}

void WorldImpl::JointLimitsChanged(Joint& j) {
    if (!j.record_) return;
    j.record_->limitsDirty = true;
    WakeJointBodies(*j.record_);
    structureDirty_ = true;
}

void WorldImpl::JointDrivesChanged(Joint& j) {
    JointRecord* r = j.record_;
    if (!r) return;
    // A limb's targets are set several times a step: the drive reads the
    // settings once, before the step (a joint built meanwhile reads its own).
    if (r->drive && !r->drivesPending) {
        r->drivesPending = true;
        pendingDrives_.push_back(r);
    }
    WakeJointBodies(*r);
}

// ---- Capture and build ------------------------------------------------------------

void WorldImpl::CaptureJoint(JointRecord& r) {
    Joint& j = *r.component;
    JointDesc desc;
    j.Describe(desc);
    const Transform* tA = j.transform();
    const Quaternion qA = tA->rotation();
    const Quaternion frame = FrameRotation(j.axis(), desc.secondaryAxis);
    r.rotationInA = desc.configuredInWorldSpace ? Quaternion::Inverse(qA) * frame : frame;
    const Quaternion world = qA * r.rotationInA;
    Rigidbody* connected = j.connectedBody();
    r.rotationInB =
        connected ? Quaternion::Inverse(connected->transform()->rotation()) * world : world;
    if (j.autoConfigureConnectedAnchor()) PlaceConnectedAnchor(j);
    r.connectedAtCapture = connected;
    r.captured = true;
}

void WorldImpl::PlaceConnectedAnchor(Joint& j) {
    const Vector3 anchorWorld = j.transform()->TransformPoint(j.anchor());
    const Rigidbody* connected = j.connectedBody();
    j.connectedAnchor_ =
        connected ? connected->transform()->InverseTransformPoint(anchorWorld) : anchorWorld;
}

void WorldImpl::UpdateJointFrames(JointRecord& r) {
    if (!r.limits || !r.a) return;
    Joint& j = *r.component;
    r.scaleA = r.a->component->transform()->lossyScale();
    const btTransform frameA =
        r.a->principalInverse *
        btTransform(ToBt(r.rotationInA), ToBt(Vector3::Scale(j.anchor(), r.scaleA)));
    btTransform frameB;
    if (r.b) {
        r.scaleB = r.b->component->transform()->lossyScale();
        frameB =
            r.b->principalInverse *
            btTransform(ToBt(r.rotationInB), ToBt(Vector3::Scale(j.connectedAnchor(), r.scaleB)));
    } else {
        frameB = btTransform(ToBt(r.rotationInB), ToBt(j.connectedAnchor()));
    }
    r.limits->setFrames(frameA, frameB);
    r.drive->setFrames(frameA, frameB);
}

bool WorldImpl::BuildJoint(JointRecord& r) {
    Joint& j = *r.component;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    if (!own) {
        if (!r.rebuild) return false;
        r.rebuild = false;  // reported once
        Debug::LogError("Joint on \"" + j.name() + "\" needs a Rigidbody on its game object");
        return false;
    }
    Rigidbody* connected = j.connectedBody();
    if (connected == own) {
        if (r.rebuild)
            Debug::LogError("Joint on \"" + j.name() + "\" cannot connect its body to itself");
        r.rebuild = false;
        return false;
    }
    if (connected != r.connectedAtCapture.get()) CaptureJoint(r);
    BodyRecord* a = own->record_;
    BodyRecord* b = connected ? connected->record_ : nullptr;
    if (!a || !a->inWorld || (connected && (!b || !b->inWorld))) return false;

    r.a = a;
    r.b = b;
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    const btTransform identity = btTransform::getIdentity();
    // Z-Y-X order: the x angle is the twist about the limb's own axis, the
    // middle (y) angle the one limited to +-90 degrees.
    r.limits = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, bodyB, identity, identity,
                                                                RO_ZYX);
    r.drive = std::make_unique<DriveConstraint>(*a->body, bodyB, identity, identity);
    UpdateJointFrames(r);
    r.limitFeedback = btJointFeedback();
    r.driveFeedback = btJointFeedback();
    r.limits->setJointFeedback(&r.limitFeedback);
    r.drive->setJointFeedback(&r.driveFeedback);
    // Feedback costs solver time: only for breakable joints, or once asked for.
    if (r.wantsFeedback || Finite(j.breakForce()) || Finite(j.breakTorque())) EnableFeedback(r);
    r.limitRows = WarmStartRows();
    r.driveRows = WarmStartRows();
    r.limitRows.signatureOf = &LimitRowsSignature;
    r.driveRows.signatureOf = &DriveRowsSignature;
    r.limits->setUserConstraintPtr(&r.limitRows);
    r.drive->setUserConstraintPtr(&r.driveRows);
    ApplyJointLimits(r);
    ApplyJointDrives(r);
    // Collisions between the pair are filtered through the first one only;
    // the world body never collides.
    dynamics_->addConstraint(r.limits.get(), b && !j.enableCollision());
    dynamics_->addConstraint(r.drive.get(), false);
    a->joints.push_back(&r);
    if (b) b->joints.push_back(&r);
    r.inWorld = true;
    r.rebuild = false;
    WakeJointBodies(r);
    return true;
}

void WorldImpl::EnableFeedback(JointRecord& r) {
    r.wantsFeedback = true;
    if (r.limits) r.limits->enableFeedback(true);
    if (r.drive) r.drive->enableFeedback(true);
}

void WorldImpl::RemoveJointFromWorld(JointRecord& r) {
    if (r.inWorld) {
        dynamics_->removeConstraint(r.drive.get());
        dynamics_->removeConstraint(r.limits.get());
        WakeJointBodies(r);
    }
    for (BodyRecord* body : {r.a, r.b}) {
        if (!body) continue;
        body->joints.erase(std::remove(body->joints.begin(), body->joints.end(), &r),
                           body->joints.end());
    }
    r.inWorld = false;
    r.a = r.b = nullptr;
    r.limits.reset();
    r.drive.reset();
}

void WorldImpl::FlushJoints() {
    for (auto& jp : joints_) {
        JointRecord& r = *jp;
        if (r.breakPending) continue;
        if (!r.inWorld) {
            BuildJoint(r);
            continue;
        }
        if (r.rebuild) {
            RemoveJointFromWorld(r);
            r.rebuild = true;
            BuildJoint(r);
            continue;
        }
        if (r.limitsDirty) ApplyJointLimits(r);
        const bool scaled = !(r.a->component->transform()->lossyScale() == r.scaleA) ||
                            (r.b && !(r.b->component->transform()->lossyScale() == r.scaleB));
        if (scaled) UpdateJointFrames(r);
    }
}

// ---- Limits and drives --------------------------------------------------------------

void WorldImpl::ApplyJointLimits(JointRecord& r) {
    r.limitsDirty = false;
    if (!r.limits) return;
    JointDesc d;
    r.component->Describe(d);
    btGeneric6DofSpring2Constraint& c = *r.limits;
    const float linear = std::max(0.0f, d.linearLimit.limit);
    for (int i = 0; i < 3; ++i) {
        switch (d.linear[i]) {
            case ConfigurableJointMotion::Locked:
                c.setLimit(i, 0, 0);
                break;
            case ConfigurableJointMotion::Limited:
                c.setLimit(i, -linear, linear);
                break;
            case ConfigurableJointMotion::Free:
                c.setLimit(i, 1, -1);
                break;
        }
        c.setBounce(i, std::clamp(d.linearLimit.bounciness, 0.0f, 1.0f));
    }
    // Bullet measures this body relative to the connected one, the inverse
    // of the joint pose, so the twist range flips.
    const float rad = Mathf::Deg2Rad;
    const float lowX = std::clamp(d.lowAngularXLimit.limit, -177.0f, 177.0f) * rad;
    const float highX = std::clamp(d.highAngularXLimit.limit, -177.0f, 177.0f) * rad;
    const float limits[3][2] = {{-std::max(lowX, highX), -std::min(lowX, highX)},
                                {-std::clamp(d.angularYLimit.limit, 0.0f, 177.0f) * rad,
                                 std::clamp(d.angularYLimit.limit, 0.0f, 177.0f) * rad},
                                {-std::clamp(d.angularZLimit.limit, 0.0f, 177.0f) * rad,
                                 std::clamp(d.angularZLimit.limit, 0.0f, 177.0f) * rad}};
    const float bounce[3] = {
        std::max(d.lowAngularXLimit.bounciness, d.highAngularXLimit.bounciness),
        d.angularYLimit.bounciness, d.angularZLimit.bounciness};
    for (int i = 0; i < 3; ++i) {
        switch (d.angular[i]) {
            case ConfigurableJointMotion::Locked:
                c.setLimit(3 + i, 0, 0);
                break;
            case ConfigurableJointMotion::Limited:
                c.setLimit(3 + i, limits[i][0], limits[i][1]);
                break;
            case ConfigurableJointMotion::Free:
                c.setLimit(3 + i, 1, -1);
                break;
        }
        c.setBounce(3 + i, std::clamp(bounce[i], 0.0f, 1.0f));
    }
}

void WorldImpl::ApplyJointDrives(JointRecord& r) {
    if (!r.drive) return;
    JointDesc d;
    r.component->Describe(d);
    DriveSettings& s = r.drive->settings();
    const auto set = [](const JointDrive& drive, float& spring, float& damper, float& maxForce) {
        spring = std::max(0.0f, drive.positionSpring);
        damper = std::max(0.0f, drive.positionDamper);
        maxForce = drive.maximumForce >= 0.0f ? drive.maximumForce : 0.0f;
        if (!Finite(maxForce)) maxForce = SIMD_INFINITY;
    };
    const bool slerp = d.rotationDriveMode == RotationDriveMode::Slerp;
    const bool allLocked = d.angular[0] == ConfigurableJointMotion::Locked &&
                           d.angular[1] == ConfigurableJointMotion::Locked &&
                           d.angular[2] == ConfigurableJointMotion::Locked;
    for (int i = 0; i < 3; ++i) {
        const JointDrive& drive =
            slerp ? d.slerpDrive : (i == 0 ? d.angularXDrive : d.angularYZDrive);
        set(drive, s.angularSpring[i], s.angularDamper[i], s.angularMaxForce[i]);
        // A drive against a locked axis only fights the lock.
        const bool off = slerp ? allLocked : d.angular[i] == ConfigurableJointMotion::Locked;
        if (off) s.angularSpring[i] = s.angularDamper[i] = 0.0f;
        set(d.linearDrive[i], s.linearSpring[i], s.linearDamper[i], s.linearMaxForce[i]);
        if (d.linear[i] == ConfigurableJointMotion::Locked)
            s.linearSpring[i] = s.linearDamper[i] = 0.0f;
    }
    s.targetRotation = ToBt(Quaternion::Normalize(d.targetRotation));
    s.targetAngularVelocity = ToBt(d.targetAngularVelocity);
    s.targetPosition = ToBt(d.targetPosition);
    s.targetVelocity = ToBt(d.targetVelocity);
}

void WorldImpl::ApplyPendingDrives() {
    for (JointRecord* r : pendingDrives_) {
        r->drivesPending = false;
        ApplyJointDrives(*r);
    }
    pendingDrives_.clear();
}

// ---- Breaking ----------------------------------------------------------------------------

void WorldImpl::CheckJointBreaks(float) {
    for (auto& jp : joints_) {
        JointRecord& r = *jp;
        // Breakable joints always measure their force.
        if (!r.inWorld || !r.wantsFeedback) continue;
        const Joint& j = *r.component;
        const bool forceLimit = Finite(j.breakForce());
        const bool torqueLimit = Finite(j.breakTorque());
        if (!forceLimit && !torqueLimit) continue;
        const Vector3 force = j.currentForce();
        const Vector3 torque = j.currentTorque();
        float value = 0.0f;
        if (forceLimit && force.magnitude() > j.breakForce())
            value = force.magnitude();
        else if (torqueLimit && torque.magnitude() > j.breakTorque())
            value = torque.magnitude();
        else
            continue;
        RemoveJointFromWorld(r);
        r.breakPending = true;
        r.breakValue = value;
        brokenJoints_.push_back(&r);
    }
}

}  // namespace engine::detail
