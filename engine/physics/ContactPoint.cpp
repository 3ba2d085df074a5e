/*
 * Holds one contact as values set at construction, with both colliders kept as Ref handles that
 * the two accessors turn back into pointers.
 */
#include "engine/physics/ContactPoint.h"

#include "engine/physics/Collider.h"

namespace engine {

ContactPoint::ContactPoint(const Vector3& point, const Vector3& normal, float separation,
                           const Vector3& impulse, Collider* thisCollider, Collider* otherCollider)
    : point_(point),
      normal_(normal),
      separation_(separation),
      impulse_(impulse),
      thisCollider_(thisCollider),
      otherCollider_(otherCollider) {}

Collider* ContactPoint::thisCollider() const {
    return thisCollider_.get();
}
Collider* ContactPoint::otherCollider() const {
    return otherCollider_.get();
}

}  // namespace engine
