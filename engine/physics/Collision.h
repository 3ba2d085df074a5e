#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other side of a touching pair
// and the contacts of the last step, seen from the receiver. A Collision
// covers one pair of bodies (or a body and a static collider) with all the
// contacts between their colliders; `collider()` is the other collider of
// the first contact. `relativeVelocity()` is the other side's velocity minus
// the receiver's, taken before the step that produced the contact (so an
// impact reports the closing speed, not the resting one). Exit events carry
// no contacts.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

namespace detail {
class WorldImpl;
}
class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collision() = default;
    Collision(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity,
              std::vector<ContactPoint> contacts, const Vector3& impulse);

    Collider* collider() const { return collider_.get(); }
    /// Null when the other side is a static collider.
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    /// The other body's transform, or the other collider's.
    Transform* transform() const;
    GameObject* gameObject() const;
    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    /// Sum of the contact impulses of the last step, towards the receiver.
    const Vector3& impulse() const { return impulse_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    /// Out of range: an error and an empty contact.
    ContactPoint GetContact(int index) const;

private:
    friend class detail::WorldImpl;
    /// Refills a view the world keeps from step to step: the contact list
    /// keeps its storage. Contacts are added to contacts_ after.
    void Refill(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity);

    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 relativeVelocity_;
    std::vector<ContactPoint> contacts_;
    Vector3 impulse_;
};

}  // namespace engine
