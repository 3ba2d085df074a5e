/*
 * Each setter writes its field before calling GeometryChanged(), so that call already sees the new
 * value; DescribeShape passes on center and radius without applying any scale.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/detail/ShapeDesc.h"

namespace engine {

using detail::ShapeDesc;

void SphereCollider::SetCenter(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

void SphereCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    GeometryChanged();
}

void SphereCollider::DescribeShape(ShapeDesc& out) const {
    out.kind = ShapeDesc::Kind::Sphere;
    out.center = center_;
    out.radius = radius_;
}

}  // namespace engine
