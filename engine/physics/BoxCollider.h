#pragma once
// A box collider: `size` is the full edge length per local axis (m), centred
// at `center` (local space, before scale). Typical crate: size (1, 1, 1).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    const Vector3& size() const { return size_; }
    /// Negative components are used as their absolute values.
    void SetSize(const Vector3& value);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center_);
        v("size", size_);
    }

private:
    void DescribeShape(detail::ShapeDesc& out) const override;

    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
