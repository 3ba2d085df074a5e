/*
 * Setters store a value and then report the change through GeometryChanged; DescribeShape copies
 * the fields into a ShapeDesc.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace engine {

using detail::ShapeDesc;

void CapsuleCollider::SetCenter(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = std::fabs(value);
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // A refused value leaves the old direction in place and reports no change.
    if (value < 0 || value > 2) {
        Debug::LogError("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z), got " +
                        std::to_string(value));
        return;
    }
    direction_ = value;
    GeometryChanged();
}

void CapsuleCollider::DescribeShape(ShapeDesc& out) const {
    out.kind = ShapeDesc::Kind::Capsule;
    out.center = center_;
    out.radius = radius_;
    out.height = height_;
    // Fields hands direction_ to its visitor without the check in SetDirection, so an out-of-range
    // value such as 5 is described as 1 (y).
    out.direction = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
}

}  // namespace engine
