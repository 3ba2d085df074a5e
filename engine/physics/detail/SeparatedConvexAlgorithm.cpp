#include "engine/physics/detail/SeparatedConvexAlgorithm.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Float rounding in the test and in Bullet's own distance.
constexpr float kSlack = 1e-3f;

// A shape's extent along the world axis `n`: [low, high]. Boxes, capsules and
// spheres are measured whole (their margins inside), others by their
// supporting vertices, margins included: either way the measured shape
// covers the one the closest-point search uses.
void Project(const btConvexShape& s, const btTransform& pose, const btVector3& n, float& low,
             float& high) {
    const btMatrix3x3& basis = pose.getBasis();
    const float centre = n.dot(pose.getOrigin());
    float half;
    switch (s.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
            half = h.x() * std::fabs(n.dot(basis.getColumn(0))) +
                   h.y() * std::fabs(n.dot(basis.getColumn(1))) +
                   h.z() * std::fabs(n.dot(basis.getColumn(2)));
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(s);
            half = c.getHalfHeight() * std::fabs(n.dot(basis.getColumn(c.getUpAxis()))) +
                   c.getRadius();
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            half = static_cast<const btSphereShape&>(s).getRadius();
            break;
        default: {
            const btVector3 local = n * basis;  // the basis transposed times n
            high = n.dot(pose(s.localGetSupportingVertex(local)));
            low = n.dot(pose(s.localGetSupportingVertex(-local)));
            return;
        }
    }
    low = centre - half;
    high = centre + half;
}

struct Pair {
    const btConvexShape& a;
    const btTransform& poseA;
    const btConvexShape& b;
    const btTransform& poseB;

    // The gap between the two projections on the unit axis `n`: a lower
    // bound of the distance between the shapes.
    float GapAlong(const btVector3& n) const {
        float lowA, highA, lowB, highB;
        Project(a, poseA, n, lowA, highA);
        Project(b, poseB, n, lowB, highB);
        return std::max(lowB - highA, lowA - highB);
    }
    bool ApartAlong(const btVector3& line, float distance) const {
        return line.length2() > SIMD_EPSILON && GapAlong(line.normalized()) > distance;
    }
    bool ApartOnBoxAxes(const btConvexShape& box, const btTransform& pose, float distance) const {
        if (box.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        for (int axis = 0; axis < 3; ++axis)
            if (GapAlong(pose.getBasis().getColumn(axis)) > distance) return true;
        return false;
    }
    // For a capsule: the line from the nearest point of its core segment to
    // the other shape's centre, which parts a capsule from a shape beside it.
    bool ApartFromCapsule(const btConvexShape& capsule, const btTransform& pose,
                          const btVector3& other, float distance) const {
        if (capsule.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
        const auto& shape = static_cast<const btCapsuleShape&>(capsule);
        const btVector3 axis = pose.getBasis().getColumn(shape.getUpAxis());
        const btScalar half = shape.getHalfHeight();
        const btScalar along = btClamped(axis.dot(other - pose.getOrigin()), -half, half);
        return ApartAlong(other - (pose.getOrigin() + axis * along), distance);
    }
};

// The primitive shapes that collide through the general convex algorithm.
constexpr int kConvexTypes[] = {BOX_SHAPE_PROXYTYPE,      CONVEX_HULL_SHAPE_PROXYTYPE,
                                SPHERE_SHAPE_PROXYTYPE,   CAPSULE_SHAPE_PROXYTYPE,
                                CYLINDER_SHAPE_PROXYTYPE, CONE_SHAPE_PROXYTYPE};

}  // namespace

bool ProvablyApart(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB, float distance) {
    // Any axis gives a lower bound of the distance; the likeliest first.
    const Pair pair{a, poseA, b, poseB};
    return pair.ApartAlong(poseB.getOrigin() - poseA.getOrigin(), distance) ||
           pair.ApartFromCapsule(a, poseA, poseB.getOrigin(), distance) ||
           pair.ApartFromCapsule(b, poseB, poseA.getOrigin(), distance) ||
           pair.ApartOnBoxAxes(a, poseA, distance) || pair.ApartOnBoxAxes(b, poseB, distance);
}

void SeparatedConvexAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                const btCollisionObjectWrapper* body1,
                                                const btDispatcherInfo& info,
                                                btManifoldResult* result) {
    const btPersistentManifold* manifold = getManifold();
    // The first call makes the manifold; a pair in touch is searched.
    if (manifold && manifold->getNumContacts() == 0) {
        const auto* a = static_cast<const btConvexShape*>(body0->getCollisionShape());
        const auto* b = static_cast<const btConvexShape*>(body1->getCollisionShape());
        const float reach = manifold->getContactBreakingThreshold() +
                            result->m_closestPointDistanceThreshold + kSlack;
        if (ProvablyApart(*a, body0->getWorldTransform(), *b, body1->getWorldTransform(), reach))
            return;
    }
    btConvexConvexAlgorithm::processCollision(body0, body1, info, result);
}

SeparatedConvexAlgorithm::CreateFunc::CreateFunc(
    const btConvexConvexAlgorithm::CreateFunc& settings)
    : btConvexConvexAlgorithm::CreateFunc(settings.m_pdSolver) {
    m_numPerturbationIterations = settings.m_numPerturbationIterations;
    m_minimumPointsPerturbationThreshold = settings.m_minimumPointsPerturbationThreshold;
}

btCollisionAlgorithm* SeparatedConvexAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SeparatedConvexAlgorithm));
    return new (memory)
        SeparatedConvexAlgorithm(ci.m_manifold, ci, body0, body1, m_pdSolver,
                                 m_numPerturbationIterations, m_minimumPointsPerturbationThreshold);
}

std::unique_ptr<SeparatedConvexAlgorithm::CreateFunc> SeparatedConvexAlgorithm::Register(
    btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher) {
    // The configuration's general convex function, found on a pair that
    // has no special algorithm.
    auto* general = dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(
        configuration.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE,
                                                      BOX_SHAPE_PROXYTYPE));
    if (!general) return nullptr;
    auto func = std::make_unique<CreateFunc>(*general);
    for (int a : kConvexTypes)
        for (int b : kConvexTypes)
            // Capsule pairs have a quick distance of their own.
            if (!(a == CAPSULE_SHAPE_PROXYTYPE && b == CAPSULE_SHAPE_PROXYTYPE) &&
                configuration.getCollisionAlgorithmCreateFunc(a, b) == general)
                dispatcher.registerCollisionCreateFunc(a, b, func.get());
    return func;
}

}  // namespace engine::detail
