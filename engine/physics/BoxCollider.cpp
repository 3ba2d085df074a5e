/*
 * Setters store the value before calling GeometryChanged, which notifies the current world, and
 * DescribeShape copies the stored fields out.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/detail/ShapeDesc.h"

namespace engine {

using detail::ShapeDesc;

void BoxCollider::SetCenter(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    // A size of (-2, 1, 3) is stored as (2, 1, 3).
    size_ = Vector3(std::fabs(value.x), std::fabs(value.y), std::fabs(value.z));
    GeometryChanged();
}

void BoxCollider::DescribeShape(ShapeDesc& out) const {
    out.kind = ShapeDesc::Kind::Box;
    out.center = center_;
    out.size = size_;
}

}  // namespace engine
