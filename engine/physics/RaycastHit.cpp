/*
 * Looks up what was hit on each call, through the stored Ref, so a destroyed collider gives null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

RaycastHit::RaycastHit(const Vector3& point, const Vector3& normal, float distance,
                       Collider* collider)
    : point_(point), normal_(normal), distance_(distance), collider_(collider) {}

Collider* RaycastHit::collider() const {
    return collider_.get();
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    // A null body means either no collider or a static one, so the collider is checked again
    // below.
    if (Rigidbody* body = rigidbody()) return body->transform();
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
