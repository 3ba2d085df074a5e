#pragma once
// Builds the Bullet shape of a collider from its local geometry and the
// object's lossy scale, centred on the collider's centre (the offset goes
// into the shape's frame). Also gives the shape's volume, by which a body
// spreads its mass over its colliders. Null when the geometry is degenerate
// (a hull of fewer than four points), with a warning naming the object.
// Convex hulls collide 5 mm outside their points (Bullet's collision margin).

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string_view>

#include "engine/physics/detail/ShapeDesc.h"

namespace engine::detail {

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc, const Vector3& scale,
                                             std::string_view objectName, float& volume);

/// A radius that fits inside the shape (for continuous collision detection).
float InnerRadius(const btCollisionShape& shape);

}  // namespace engine::detail
