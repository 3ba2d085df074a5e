/*
 * Turns a collider description and a scale into a Bullet shape the caller owns, and writes its
 * volume in the same pass. The scale is folded into the dimensions or points, so the shape needs
 * no scaling of its own. Boxes, spheres and capsules are raised to a minimum size, while a hull
 * that is too thin is refused with null, which callers must handle. The description's centre is
 * not applied here. InnerRadius works later, from a finished shape's bounds.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {

// Bullet's default margin is 4 cm; thin shapes need less or they grow.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMinExtent = 1e-4f;
// An upper bound: a hull thinner than 5 cm takes a tenth of its thinnest side, so 2 cm gives 2 mm.
constexpr float kHullMargin = 0.005f;

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc, const Vector3& scaleIn,
                                             std::string_view objectName, float& volume) {
    const Vector3 scale(std::fabs(scaleIn.x), std::fabs(scaleIn.y), std::fabs(scaleIn.z));
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: {
            btVector3 half(std::max(std::fabs(desc.size.x) * scale.x * 0.5f, kMinExtent),
                           std::max(std::fabs(desc.size.y) * scale.y * 0.5f, kMinExtent),
                           std::max(std::fabs(desc.size.z) * scale.z * 0.5f, kMinExtent));
            auto box = std::make_unique<btBoxShape>(half);
            // A box's margin lies inside its faces, so it must stay below the smallest half
            // extent: a box 2 cm thick gets 5 mm.
            box->setMargin(std::min(kDefaultMargin, half[half.minAxis()] * 0.5f));
            volume = 8.0f * half.x() * half.y() * half.z();
            return box;
        }
        case ShapeDesc::Kind::Sphere: {
            const float r = std::max(std::fabs(desc.radius) * std::max({scale.x, scale.y, scale.z}),
                                     kMinExtent);
            volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
            return std::make_unique<btSphereShape>(r);
        }
        case ShapeDesc::Kind::Capsule: {
            const int dir = std::clamp(desc.direction, 0, 2);
            const float axisScale = scale[dir];
            const float radialScale = std::max(scale[(dir + 1) % 3], scale[(dir + 2) % 3]);
            const float r = std::max(std::fabs(desc.radius) * radialScale, kMinExtent);
            // The height includes both caps: height 2 and radius 0.5 leave a cylinder of 1, and a
            // height below 1 leaves 0, a plain sphere.
            const float cylinder = std::max(std::fabs(desc.height) * axisScale - 2.0f * r, 0.0f);
            volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
            if (dir == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (dir == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ShapeDesc::Kind::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // Inverted bounds, so that the first point sets both corners.
            btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
            int count = 0;
            if (desc.vertices) {
                for (const Vector3& v : *desc.vertices) {
                    const btVector3 p(v.x * scale.x, v.y * scale.y, v.z * scale.z);
                    // False puts off the bounds update, which recalcLocalAabb does once at the
                    // end.
                    hull->addPoint(p, false);
                    lo.setMin(p);
                    hi.setMax(p);
                    ++count;
                }
            }
            const btVector3 extent = hi - lo;
            if (count < 4 || extent[extent.minAxis()] < kMinExtent) {
                Debug::LogWarning("MeshCollider on \"" + std::string(objectName) +
                                  "\" needs at least four points that span a volume; it has no "
                                  "shape");
                volume = 0.0f;
                return nullptr;
            }
            // Drops points that are not corners of the hull, leaving fewer to search in collision
            // tests.
            hull->optimizeConvexHull();
            // The margin grows a hull outwards (Bullet's convention): keep it
            // small against its size.
            hull->setMargin(std::min(kHullMargin, extent[extent.minAxis()] * 0.1f));
            // Comes after setMargin because the cached bounds include the margin.
            hull->recalcLocalAabb();
            // Bounding-box volume: only the shares of a body's mass use it.
            volume = extent.x() * extent.y() * extent.z();
            return hull;
        }
    }
    volume = 0.0f;
    return nullptr;
}

// Half the shortest side of the unrotated bounds, margin included: a 2 x 4 x 6 box gives 1.
float InnerRadius(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = (hi - lo) * 0.5f;
    return extent[extent.minAxis()];
}

}  // namespace engine::detail
