/*
 * Keeps a body's settings and forwards work to the Bullet body in record_, which the world
 * manages. Enabling the component adds it to the world; disabling or destroying it takes it out.
 * Property setters store the value first and then notify the world, while motion calls mostly act
 * on the Bullet body directly. Without a record, getters and pose setters fall back to the stored
 * fields or the transform, and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::CurrentWorld;
using detail::FromBt;
using detail::RequireWorld;
using detail::ToBt;

namespace {

// A record alone is not enough for pose work: while shapeDirty is set, the principal frame cannot
// be relied on, so callers use the transform instead.
bool InWorld(const detail::BodyRecord* r) {
    return r && r->inWorld && !r->shapeDirty;
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (!record_) return;
    // CurrentWorld only looks for a world, so teardown neither creates one nor logs an error once
    // the engine is gone.
    if (auto* world = CurrentWorld()) world->RemoveBody(*this);
}

void Rigidbody::OnComponentEnable() {
    if (auto* world = RequireWorld("Rigidbody")) world->AddBody(*this);
}

void Rigidbody::OnComponentDisable() {
    if (auto* world = CurrentWorld()) world->RemoveBody(*this);
}

void Rigidbody::PropertiesChanged() {
    if (auto* world = CurrentWorld()) world->BodyPropertiesChanged(*this);
}

// ---- properties ------------------------------------------------------------------

void Rigidbody::SetMass(float value) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(value > 0.0f)) {
        Debug::LogError("Rigidbody mass must be positive, got " + std::to_string(value));
        return;
    }
    mass_ = value;
    PropertiesChanged();
}

void Rigidbody::SetDrag(float value) {
    // NaN also becomes 0, because std::max returns its first argument when the comparison is
    // false; swapping the arguments would let NaN through.
    drag_ = std::max(0.0f, value);
    PropertiesChanged();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    PropertiesChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    PropertiesChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    PropertiesChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    PropertiesChanged();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    collisionDetectionMode_ = value;
    PropertiesChanged();
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    maxAngularVelocity_ = std::max(0.0f, value);
    PropertiesChanged();
}

void Rigidbody::SetSleepThreshold(float value) {
    sleepThreshold_ = std::max(0.0f, value);
    PropertiesChanged();
}

int Rigidbody::solverIterations() const {
    // The default is looked up on each call, so later changes to it show here; 6 is the answer
    // without a world.
    if (solverIterations_ > 0) return solverIterations_;
    auto* world = CurrentWorld();
    return world ? world->defaultSolverIterations() : 6;
}

void Rigidbody::SetSolverIterations(int value) {
    if (value < 1) {
        Debug::LogError("Rigidbody solverIterations must be at least 1, got " +
                        std::to_string(value));
        return;
    }
    solverIterations_ = value;
    PropertiesChanged();
}

Vector3 Rigidbody::velocity() const {
    return record_ ? FromBt(record_->body->getLinearVelocity()) : velocity_;
}

// The field is stored even with a live body, but velocity() reads Bullet while a record exists.
// Only a non-zero value wakes the body, so writing zero leaves a sleeping one asleep.
void Rigidbody::SetVelocity(const Vector3& value) {
    velocity_ = value;
    if (!record_) return;
    record_->body->setLinearVelocity(ToBt(value));
    if (value.sqrMagnitude() > 0.0f) record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? FromBt(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity_ = value;
    if (!record_) return;
    record_->body->setAngularVelocity(ToBt(value));
    if (value.sqrMagnitude() > 0.0f) record_->body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    if (!InWorld(record_)) return hasCenterOfMass_ ? centerOfMass_ : Vector3();
    // The principal origin includes the object's scale, so dividing gives local units: an origin x
    // of 1 at scale 2 reads 0.5. An axis with scale 0 reads 0.
    const Vector3 origin = FromBt(record_->principal.getOrigin());
    const Vector3 s = record_->scale;
    auto div = [](float v, float d) { return d != 0.0f ? v / d : 0.0f; };
    return Vector3(div(origin.x, s.x), div(origin.y, s.y), div(origin.z, s.z));
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    centerOfMass_ = value;
    // A separate flag, since (0, 0, 0) is a valid centre to ask for. Moving the centre affects the
    // principal frame, hence BodyShapeChanged rather than PropertiesChanged.
    hasCenterOfMass_ = true;
    if (auto* world = CurrentWorld()) world->BodyShapeChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    hasCenterOfMass_ = false;
    if (auto* world = CurrentWorld()) world->BodyShapeChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (InWorld(record_)) return FromBt(record_->body->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass());
}

Vector3 Rigidbody::inertiaTensor() const {
    // Inertia per kilogram; without a record 0.1 is used, so mass 2 reads 0.2 on each axis.
    const btVector3 unit = record_ ? record_->unitInertia : btVector3(0.1f, 0.1f, 0.1f);
    return FromBt(unit * mass_);
}

Vector3 Rigidbody::position() const {
    if (InWorld(record_)) return FromBt(record_->ObjectTransform().getOrigin());
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (InWorld(record_)) return FromBt(record_->ObjectTransform().getRotation());
    return transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& value) {
    if (!InWorld(record_)) {
        transform()->SetPosition(value);
        return;
    }
    // Bullet holds the pose of the principal frame, centred on the centre of mass, not that of the
    // game object. So the object's pose is derived, given its new origin and combined with the
    // principal offset again. With an offset of (0, 1, 0) and no rotation, value (5, 0, 0) puts
    // the Bullet body at (5, 1, 0).
    btTransform object = record_->ObjectTransform();
    object.setOrigin(ToBt(value));
    const btTransform pose = object * record_->principal;
    record_->body->setWorldTransform(pose);
    record_->body->setInterpolationWorldTransform(pose);
    record_->body->activate(true);
    record_->poseSet = true;
}

void Rigidbody::SetRotation(const Quaternion& value) {
    if (!InWorld(record_)) {
        transform()->SetRotation(value);
        return;
    }
    btTransform object = record_->ObjectTransform();
    // Turns about the object's origin, so an offset centre of mass swings round with it.
    object.setRotation(ToBt(Quaternion::Normalize(value)));
    const btTransform pose = object * record_->principal;
    record_->body->setWorldTransform(pose);
    record_->body->setInterpolationWorldTransform(pose);
    record_->body->activate(true);
    record_->poseSet = true;
}

// ---- motion ------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    btRigidBody& body = *record_->body;
    const btVector3 f = ToBt(force);
    body.activate(true);
    // With mass 2, a force of (10, 0, 0) and one 0.02 s step, the speed gained before drag is 0.1
    // for Force, 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Setting the velocity bypasses the linear factor that Bullet's apply calls multiply
            // in, so it is applied here to keep locked axes still.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    btRigidBody& body = *record_->body;
    const btVector3 t = ToBt(torque);
    body.activate(true);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // World inertia times the angular acceleration.
            const btMatrix3x3& basis = body.getWorldTransform().getBasis();
            // Bullet's local inertia is diagonal only in the body's own axes, so the vector is
            // turned into them, multiplied per axis and turned back. Inertia (1, 2, 3) and a local
            // (0, 4, 0) give a torque of (0, 8, 0).
            const btVector3 local = basis.transpose() * t;
            body.applyTorque(basis * (local * body.getLocalInertia()));
            break;
        }
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    btRigidBody& body = *record_->body;
    const btVector3 f = ToBt(force);
    // Bullet wants the lever arm as a world-axis offset from the centre of mass, not a world
    // point.
    const btVector3 rel = ToBt(position) - body.getCenterOfMassPosition();
    body.activate(true);
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            body.applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(f * mass_, rel);
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    // A body added this frame gets its shape (and so its bounds) here.
    if (auto* world = CurrentWorld()) world->Flush();
    btVector3 lo, hi;
    record_->body->getAabb(lo, hi);
    const btVector3 centre = ToBt(explosionPosition);
    btVector3 nearest = centre;
    // Clamps the blast centre to the bounds. A centre inside them stays where it is, which gives
    // distance 0 and full force.
    nearest.setMax(lo);
    nearest.setMin(hi);
    const float distance = (nearest - centre).length();
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // With radius 10 and the nearest point 4 m away the factor is 0.6, so a force of 100 acts as
    // 60.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // Only the direction uses the lowered centre. For a blast at the origin, nearest (4, 0, 0) and
    // modifier 1, it is (4, 1, 0) before normalizing.
    btVector3 direction = nearest - (centre - btVector3(0, upwardsModifier, 0));
    // A centre inside the bounds with no modifier leaves a zero vector, which has no direction to
    // normalize.
    if (direction.length2() < SIMD_EPSILON) direction = btVector3(0, 1, 0);
    direction.normalize();
    AddForceAtPosition(FromBt(direction * (explosionForce * falloff)), FromBt(nearest), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!record_) {
        transform()->SetPosition(position);
        return;
    }
    // Only a request: the pose stays as it is for now, and another call before the step replaces
    // the target.
    record_->movePosition = true;
    record_->movePositionTarget = ToBt(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!record_) {
        transform()->SetRotation(rotation);
        return;
    }
    record_->moveRotation = true;
    record_->moveRotationTarget = ToBt(Quaternion::Normalize(rotation));
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!record_) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - position());
    const btRigidBody& body = *record_->body;
    // Despite its name, getVelocityInLocalPoint takes a world-axis offset from the centre of mass.
    // A spin of (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2) to the linear velocity.
    return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& relativePoint) const {
    return GetPointVelocity(transform()->TransformPoint(relativePoint));
}

void Rigidbody::Sleep() {
    if (!record_ || isKinematic_) return;
    btRigidBody& body = *record_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // The forced form takes effect even when deactivation is disabled for the body, where
    // setActivationState would be ignored.
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (record_) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return record_ && !isKinematic_ && record_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
