#pragma once
// Rigidbody: makes its game object move under the physics simulation. The
// colliders on the object and on child objects without a body of their own
// make its shape; mass spreads over them by volume. After each step the body
// writes its pose to the transform; a pose set on the transform by code
// teleports the body before the next step (velocity kept). A kinematic body
// is moved only by code (MovePosition / MoveRotation give it a velocity for
// contacts; setting the transform teleports it).
//
// Units: kg, m, s, radians for angular velocity. Typical values: a 70 kg
// fighter spread over ~22 limb bodies; drag 0..1 (velocity loss per second
// fraction, v *= 1 / (1 + drag * dt) per step); angularDrag 0.05.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsEnums.h"

namespace engine {

namespace detail {
struct BodyRecord;
class WorldImpl;
}  // namespace detail

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    // ---- properties ----------------------------------------------------------
    float mass() const { return mass_; }
    /// Must be positive; smaller values are refused with an error.
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation_ = value; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);
    /// Angular speed cap in rad/s (default 7).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value);
    /// Mass-normalised kinetic energy (m^2/s^2) below which the body may
    /// fall asleep after a while; 0 keeps it awake. Default 0.005.
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float value);
    /// Solver iterations for the group of bodies this one touches or is
    /// jointed to (the largest wins). 0 means Physics::defaultSolverIterations.
    /// Ragdolls that must hold a pose want ~20.
    int solverIterations() const;
    void SetSolverIterations(int value);

    /// m/s, world space.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    /// rad/s, world space.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    /// Local-space centre of mass (from the colliders unless set).
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& value);
    /// Back to the centre computed from the colliders.
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    /// Diagonal of the inertia tensor in its principal frame (kg m^2).
    Vector3 inertiaTensor() const;

    /// The body's pose (the transform's, between steps). Setting it
    /// teleports the body now; the transform follows after the next step.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);

    // ---- motion --------------------------------------------------------------
    /// World-space force at the centre of mass.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddForce(Vector3(x, y, z), mode);
    }
    /// Force in the body's local axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// World-space torque (N m, or rad/s^2 and rad/s for the mass-free modes).
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// World-space force applied at a world point (adds the torque it makes).
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    /// A blast at `explosionPosition`: the force falls off linearly to zero at
    /// `explosionRadius` (0: no falloff), pushes away from the blast and is
    /// applied at the point of the body's bounds nearest to it. The blast
    /// centre is taken `upwardsModifier` metres lower for the direction, which
    /// lifts bodies.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                           float explosionRadius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Moves the body to `position` during the next step: a kinematic body
    /// gets the velocity that takes it there; a dynamic one is teleported.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// Velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    /// Velocity of the body at a point given in local space.
    Vector3 GetRelativePointVelocity(const Vector3& relativePoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("mass", mass_);
        v("drag", drag_);
        v("angularDrag", angularDrag_);
        v("useGravity", useGravity_);
        v("isKinematic", isKinematic_);
        v("interpolation", interpolation_);
        v("collisionDetectionMode", collisionDetectionMode_);
        v("constraints", constraints_);
        v("maxAngularVelocity", maxAngularVelocity_);
        v("solverIterations", solverIterations_);
        v("sleepThreshold", sleepThreshold_);
    }

private:
    friend class detail::WorldImpl;
    friend struct detail::BodyRecord;

    void OnComponentEnable() override;
    void OnComponentDisable() override;
    /// Property change that the world applies in place (no shape rebuild).
    void PropertiesChanged();

    detail::BodyRecord* record_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    int solverIterations_ = 0;
    float sleepThreshold_ = 0.005f;
    // Kept while the body is not in a world; applied when it joins one.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool hasCenterOfMass_ = false;
    Vector3 centerOfMass_;
};

}  // namespace engine
