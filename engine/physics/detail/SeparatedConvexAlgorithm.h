#pragma once
// The general convex pair algorithm (capsules against boxes, hulls against
// anything) with a cheap first test: while the pair's manifold holds no
// contact and the shapes are provably farther apart than the contact breaking
// distance, the closest-point search is skipped. The search would add no
// point then, and refreshing an empty manifold does nothing, so the pair's
// contacts are exactly Bullet's. Most such pairs are limbs whose boxes
// overlap without the limbs touching. Private to engine/physics.

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine::detail {

/// True only when the shapes are farther apart than `distance`: when their
/// projections on the centre line, on a capsule's line to the other's centre
/// or on a box axis of either are. False says nothing.
bool ProvablyApart(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB, float distance);

class SeparatedConvexAlgorithm final : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override;

    /// Makes the algorithm with the settings of the configuration's own
    /// convex pair algorithm.
    struct CreateFunc final : btConvexConvexAlgorithm::CreateFunc {
        explicit CreateFunc(const btConvexConvexAlgorithm::CreateFunc& settings);
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;
    };

    /// Puts `func` on `dispatcher` for the primitive pairs that `configuration`
    /// gives the general convex algorithm. Null when the configuration has
    /// none to copy (nothing registered).
    static std::unique_ptr<CreateFunc> Register(btCollisionConfiguration& configuration,
                                                btCollisionDispatcher& dispatcher);
};

}  // namespace engine::detail
