#pragma once
// Collider: the shape of a game object for collisions, triggers and queries.
// A collider belongs to the nearest Rigidbody on its object or an ancestor
// (a compound body when there are several); without one it is a static
// collider that never moves by itself (moving its transform teleports it).
// A trigger collider reports overlaps (OnTriggerEnter/Stay/Exit) instead of
// colliding; triggers report against bodies, kinematic ones included, but
// not against other static colliders. The object's scale applies to the
// shape. Disabling, deactivating or destroying a collider sends no exit
// callbacks for the pairs it was in.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/AssetRef.h"

namespace engine {

class Rigidbody;
class RaycastHit;

namespace detail {
struct ColliderRecord;
struct ShapeDesc;
class WorldImpl;
}  // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    /// Runs the enable/disable work at once (no exit callbacks on disable).
    void SetEnabled(bool value);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    /// The body this collider moves with; null for a static collider (and
    /// before the collider is enabled).
    Rigidbody* attachedRigidbody() const;
    /// World-space axis-aligned box around the shape; zero-sized at the
    /// transform's position when the collider is not enabled.
    Bounds bounds() const;

    /// The material shared with other colliders; null means the default.
    PhysicMaterial* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    void SetSharedMaterial(const AssetRef<PhysicMaterial>& material) { sharedMaterial_ = material; }
    /// This collider's own material: the first call makes a copy of the
    /// shared one (or of the default) and uses it from then on.
    PhysicMaterial* material();
    void SetMaterial(std::shared_ptr<PhysicMaterial> material) {
        SetSharedMaterial(std::move(material));
    }

    /// Casts a ray against this collider only; false when it misses, when the
    /// ray starts inside, or when the collider is not enabled.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("enabled", enabled_);
        v("isTrigger", isTrigger_);
        v("sharedMaterial", sharedMaterial_);
    }

protected:
    Collider() = default;
    /// Shape parameters changed: the world rebuilds the shape before the next
    /// step or query.
    void GeometryChanged();

private:
    friend class detail::WorldImpl;
    friend struct detail::ColliderRecord;

    /// Local, unscaled geometry (centre, sizes) for the world to build from.
    virtual void DescribeShape(detail::ShapeDesc& out) const = 0;

    void OnComponentEnable() override;
    void OnComponentDisable() override;
    bool LifecycleEnabled() const override { return enabled_; }

    detail::ColliderRecord* record_ = nullptr;
    bool enabled_ = true;
    bool isTrigger_ = false;
    bool ownMaterial_ = false;  // sharedMaterial_ is this collider's copy
    AssetRef<PhysicMaterial> sharedMaterial_;
};

}  // namespace engine
