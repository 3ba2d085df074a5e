/*
 * Gives collision callbacks their view of a touching pair: the world builds or refills it, and the
 * accessors resolve the other side and look up its contacts.
 */
#include "engine/physics/Collision.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity,
                     std::vector<ContactPoint> contacts, const Vector3& impulse)
    : collider_(other),
      rigidbody_(otherBody),
      relativeVelocity_(relativeVelocity),
      contacts_(std::move(contacts)),
      impulse_(impulse) {}

void Collision::Refill(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity) {
    collider_ = other;
    rigidbody_ = otherBody;
    relativeVelocity_ = relativeVelocity;
    contacts_.clear();
    // Cleared with the contacts, so a reused view carries no impulse over from an earlier step.
    impulse_ = Vector3();
}

Transform* Collision::transform() const {
    // The body wins over the collider, so a hit on a child collider of a compound body yields the
    // body's transform, not the child's.
    if (Rigidbody* body = rigidbody_.get()) return body->transform();
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

GameObject* Collision::gameObject() const {
    Transform* t = transform();
    return t ? t->gameObject() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // With 3 contacts, indices 0 to 2 pass; with none, as in exit events, every index fails.
    if (index < 0 || index >= contactCount()) {
        Debug::LogError("Collision::GetContact: index " + std::to_string(index) +
                        " is out of range (" + std::to_string(contactCount()) + " contacts)");
        return ContactPoint();
    }
    return contacts_[static_cast<size_t>(index)];
}

}  // namespace engine
