#pragma once
// A sphere collider of `radius` (m) around `center` (local space). Under a
// non-uniform scale the largest scale component applies to the radius.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    /// Negative values are used as their absolute value.
    void SetRadius(float value);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center_);
        v("radius", radius_);
    }

private:
    void DescribeShape(detail::ShapeDesc& out) const override;

    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
