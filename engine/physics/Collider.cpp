/*
 * Ties a collider component to the physics world: enabling adds it, disabling or destruction
 * removes it, and setters for mode and geometry notify the current world if there is one. record_
 * links to the world's data and can be null, so queries test it. attachedRigidbody and bounds call
 * Flush on the world before they read the record's contents.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::CurrentWorld;
using detail::RequireWorld;

Collider::~Collider() {
    auto* world = CurrentWorld();
    if (!world) return;
    // Removal depends on a record, but the ignores are keyed by instance id and are dropped either
    // way.
    if (record_) world->RemoveCollider(*this);
    world->ForgetIgnores(GetInstanceID());
}

void Collider::OnComponentEnable() {
    if (auto* world = RequireWorld("Collider")) world->AddCollider(*this);
}

void Collider::OnComponentDisable() {
    if (auto* world = CurrentWorld()) world->RemoveCollider(*this);
}

void Collider::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored, so it holds even when no refresh follows.
    if (!IsAlive()) return;
    if (ObjectSystem* system = ObjectSystem::Current()) system->Refresh(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (auto* world = CurrentWorld()) world->ColliderModeChanged(*this);
}

void Collider::GeometryChanged() {
    if (auto* world = CurrentWorld()) world->ColliderGeometryChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (record_) {
        if (auto* world = CurrentWorld()) world->Flush();
        // Tested again after Flush, so a record dropped there is not dereferenced.
        return record_ && record_->body ? record_->body->component : nullptr;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    auto* world = CurrentWorld();
    if (world) world->Flush();
    // Without a world, record or shape the result is a zero-size box at the transform's position.
    if (!world || !record_ || !record_->shape) return Bounds(transform()->position(), Vector3());
    btVector3 lo, hi;
    record_->shape->getAabb(world->ShapeWorldTransform(*record_), lo, hi);
    // A hull's cached box already holds its margin, which getAabb adds again.
    if (record_->shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        // Unrotated, a hull reaching 1.0 with margin 0.04 is cached as 1.04 and comes back as
        // 1.08; this brings it to 1.04.
        const btScalar m = record_->shape->getMargin();
        lo += btVector3(m, m, m);
        hi -= btVector3(m, m, m);
    }
    Bounds b;
    b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
    return b;
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    // The name is read first because the next line moves from material.
    std::string name = material ? material->Name() : std::string();
    sharedMaterial_ = AssetRef<PhysicMaterial>(std::move(name), std::move(material));
}

PhysicMaterial* Collider::material() {
    // The first call makes a copy, so edits through the returned pointer leave the shared or
    // default material alone; later calls skip the copying.
    if (!ownMaterial_) {
        const PhysicMaterial& source =
            sharedMaterial_ ? *sharedMaterial_ : PhysicMaterial::Default();
        auto copy = std::make_shared<PhysicMaterial>(source);
        copy->SetName(source.Name() + " (Instance)");
        SetSharedMaterial(copy);
        ownMaterial_ = true;
    }
    return sharedMaterial_.get();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    auto* world = CurrentWorld();
    if (!world || !record_) return false;
    return world->RaycastCollider(*this, detail::ToBt(ray.origin()), detail::ToBt(ray.direction()),
                                  maxDistance, hitInfo);
}

}  // namespace engine
