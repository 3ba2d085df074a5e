#pragma once
// The result of a ray or sphere cast: where it hit, the surface normal
// there, how far along the cast and what it hit. `rigidbody()` is the body
// the collider belongs to (null for static colliders) and `transform()` the
// body's transform, or the collider's when there is no body. For a sphere
// cast `point` is the contact point on the surface and `distance` how far
// the sphere's centre travelled.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(const Vector3& point, const Vector3& normal, float distance, Collider* collider);

    const Vector3& point() const { return point_; }
    void SetPoint(const Vector3& value) { point_ = value; }
    const Vector3& normal() const { return normal_; }
    void SetNormal(const Vector3& value) { normal_ = value; }
    float distance() const { return distance_; }
    void SetDistance(float value) { distance_ = value; }
    /// Null when nothing was hit (or the collider has been destroyed since).
    Collider* collider() const;
    Rigidbody* rigidbody() const;
    Transform* transform() const;

private:
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0.0f;
    Ref<Collider> collider_;
};

}  // namespace engine
