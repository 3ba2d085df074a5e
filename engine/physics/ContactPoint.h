#pragma once
// One contact of a Collision, seen from the collider that receives it:
// `normal` points from the other collider towards this one, `separation` is
// the signed distance (negative when the shapes overlap), `impulse` the
// impulse the solver applied at this point in the last step (N s).

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation,
                 const Vector3& impulse, Collider* thisCollider, Collider* otherCollider);

    const Vector3& point() const { return point_; }
    const Vector3& normal() const { return normal_; }
    float separation() const { return separation_; }
    const Vector3& impulse() const { return impulse_; }
    Collider* thisCollider() const;
    Collider* otherCollider() const;

private:
    Vector3 point_;
    Vector3 normal_;
    float separation_ = 0.0f;
    Vector3 impulse_;
    Ref<Collider> thisCollider_;
    Ref<Collider> otherCollider_;
};

}  // namespace engine
