// The convex pair algorithm that skips provably separated pairs must give
// Bullet's own contacts: two collision worlds, one with the plain dispatcher
// and one with the algorithm registered, see the same pairs move together,
// apart and through each other, and their manifolds must match point for
// point at every step.

#include "engine/physics/detail/SeparatedConvexAlgorithm.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {
namespace {

// One Bullet collision world with all it needs, either plain or with the separating algorithm
// registered. Two of them given the same objects in the same order can be compared manifold by
// manifold.
struct World {
    explicit World(bool separatedCut) {
        dispatcher = std::make_unique<btCollisionDispatcher>(&configuration);
        // Registered before any object is added, because Bullet picks a pair's algorithm once and
        // keeps it with the pair. The returned create function stays in func, since the dispatcher
        // holds only raw pointers to such functions.
        if (separatedCut) func = SeparatedConvexAlgorithm::Register(configuration, *dispatcher);
        world = std::make_unique<btCollisionWorld>(dispatcher.get(), &broadphase, &configuration);
    }
    ~World() {
        // The objects are the last member and so are destroyed first. Without this the world's own
        // destructor would walk over objects that are already gone.
        for (auto& o : objects) world->removeCollisionObject(o.get());
    }
    // The shape is not owned: the caller must keep it alive for as long as the World.
    btCollisionObject& Add(btCollisionShape& shape) {
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(&shape);
        world->addCollisionObject(objects.back().get());
        return *objects.back();
    }
    /// Every manifold's points, to the bit.
    std::vector<std::string> Contacts() const {
        std::vector<std::string> out;
        for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
            // A header line per manifold, so an empty manifold ("manifold 0") differs from having
            // none, and a point can't slip from one manifold to the next unnoticed.
            out.push_back("manifold " + std::to_string(manifold->getNumContacts()));
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                const btManifoldPoint& p = manifold->getContactPoint(i);
                const btVector3 a = p.getPositionWorldOnA(), n = p.m_normalWorldOnB;
                char line[160];
                // %a writes a float exactly, 0.5 as 0x1p-1, so equal strings mean equal values,
                // and even 0 and -0 differ. The lifetime is included so that cached points must
                // also age alike. Seven floats of at most about 16 characters and an integer fit
                // into the 160 bytes.
                std::snprintf(line, sizeof line, "%a %a %a %a %a %a %a %d", p.getDistance(), a.x(),
                              a.y(), a.z(), n.x(), n.y(), n.z(), p.getLifeTime());
                out.push_back(line);
            }
        }
        return out;
    }

    // The order of the members matters: the dispatcher uses the configuration and the world uses
    // both and the broadphase, so each is built before its users and destroyed after them.
    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<SeparatedConvexAlgorithm::CreateFunc> func;
    btDbvtBroadphase broadphase;
    std::unique_ptr<btCollisionWorld> world;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

struct ShapePair {
    const char* name;
    // Factories instead of shapes, so each path starts with new ones and hull-hull gets two
    // separate hulls.
    std::function<std::unique_ptr<btCollisionShape>()> a, b;
};

// The height is the distance between the cap centres, so the capsule is 0.4 + 2 * 0.1 = 0.6 long.
std::unique_ptr<btCollisionShape> Capsule() {
    return std::make_unique<btCapsuleShape>(0.1f, 0.4f);
}
// These are half extents: the box measures 0.6 by 0.1 by 0.4.
std::unique_ptr<btCollisionShape> Box() {
    return std::make_unique<btBoxShape>(btVector3(0.3f, 0.05f, 0.2f));
}
std::unique_ptr<btCollisionShape> Sphere() {
    return std::make_unique<btSphereShape>(0.15f);
}
std::unique_ptr<btCollisionShape> Hull() {
    auto hull = std::make_unique<btConvexHullShape>();
    // The 0.3 * x term shears the box: the lower corners lie at y = -0.16 on the left and -0.04 on
    // the right. So the hull has slanted faces that line up with no axis. The bounds are left
    // alone for each point and computed once after the loop.
    for (float x : {-0.2f, 0.2f})
        for (float y : {-0.1f, 0.15f})
            for (float z : {-0.1f, 0.1f}) hull->addPoint(btVector3(x, y + x * 0.3f, z), false);
    hull->recalcLocalAabb();
    return hull;
}

// Object A sweeps past B on a path that comes near, touches, sinks in and
// leaves again, turning as it goes.
btTransform PoseAt(int step, int pathIndex) {
    const float t = static_cast<float>(step) / 200.0f;  // 0..1
    const float x = -1.2f + 2.4f * t;
    // The path index sets how far off centre A passes. At step 100, where x is 0, path 0 is at y =
    // -0.02 and path 2 at 0.3 * cos(3) + 0.1, about -0.2, with z moved by 0.2 as well.
    const float lift[] = {0.02f, 0.12f, 0.3f};
    const float y = lift[pathIndex] * std::cos(6.0f * t) + 0.05f * pathIndex;
    btQuaternion rotation(btVector3(0.3f, 1.0f, 0.2f).normalized(), 4.0f * t + pathIndex);
    return btTransform(rotation, btVector3(x, y, 0.1f * pathIndex));
}

TEST(SeparatedConvexAlgorithm, ContactsMatchBulletsAtEveryStep) {
    // Capsule and box come in both orders, since points and normals depend on which object is A.
    const ShapePair pairs[] = {{"capsule-box", Capsule, Box},
                               {"box-capsule", Box, Capsule},
                               {"sphere-capsule", Sphere, Capsule},
                               {"sphere-box", Sphere, Box},
                               {"hull-box", Hull, Box},
                               {"capsule-hull", Capsule, Hull},
                               {"hull-hull", Hull, Hull}};
    for (const ShapePair& pair : pairs) {
        for (int path = 0; path < 3; ++path) {
            SCOPED_TRACE(std::string(pair.name) + " path " + std::to_string(path));
            // Declared before the worlds, so the shapes outlive the objects that refer to them.
            // Both worlds use the same two shapes.
            const auto a = pair.a(), b = pair.b();
            World plain(false), cut(true);
            // The moving object goes in first in both worlds, so the pair has the same order in
            // each.
            btCollisionObject* moving[2] = {&plain.Add(*a), &cut.Add(*a)};
            btCollisionObject* still[2] = {&plain.Add(*b), &cut.Add(*b)};
            for (btCollisionObject* o : still) o->setWorldTransform(btTransform::getIdentity());
            int touching = 0;
            for (int step = 0; step <= 200; ++step) {
                for (btCollisionObject* o : moving) o->setWorldTransform(PoseAt(step, path));
                // Both worlds run every step from the start, because a manifold keeps points from
                // earlier steps and the result depends on the whole path.
                plain.world->performDiscreteCollisionDetection();
                cut.world->performDiscreteCollisionDetection();
                const std::vector<std::string> expected = plain.Contacts();
                // Stops at the first difference: later steps build on these manifolds and would
                // only repeat it.
                ASSERT_EQ(cut.Contacts(), expected) << "step " << step;
                for (const std::string& line : expected)
                    if (line.rfind("manifold ", 0) == 0 && line != "manifold 0") ++touching;
            }
            // The path really touches (and, from its ends, stays apart).
            EXPECT_GT(touching, 0);
            // There are 201 steps, 0 to 200, so this asks for at least one without contact, where
            // the algorithm has something to skip.
            EXPECT_LT(touching, 201);
        }
    }
}

TEST(SeparatedConvexAlgorithm, ProvesOnlyTrueSeparations) {
    // Against Bullet's closest points on shapes in many poses: never apart
    // by more than their distance (that would skip pairs that touch), but
    // apart by half of it for many of the separated ones.
    const auto capsule = Capsule(), box = Box(), hull = Hull(), sphere = Sphere();
    const btConvexShape* shapes[] = {
        static_cast<btConvexShape*>(capsule.get()), static_cast<btConvexShape*>(box.get()),
        static_cast<btConvexShape*>(hull.get()), static_cast<btConvexShape*>(sphere.get())};
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    int separated = 0, proven = 0;
    for (int i = 0; i < 800; ++i) {
        // Sixteen rounds go through every ordered pair of the four shapes, so 800 rounds give each
        // pair 50 poses. Round 6, for example, takes the hull as A and the box as B.
        const btConvexShape& a = *shapes[i % 4];
        const btConvexShape& b = *shapes[(i / 4) % 4];
        const btTransform poseA(btQuaternion(btVector3(1, 2, 3).normalized(), 0.37f * i),
                                btVector3(0, 0, 0));
        // The offset grows from 0.05 to about 0.85, so the early poses mostly overlap and the
        // later ones mostly don't.
        const float r = 0.05f + 0.001f * static_cast<float>(i);
        const btTransform poseB(
            btQuaternion(btVector3(-2, 1, 0.5f).normalized(), 0.61f * i),
            btVector3(r * std::cos(1.3f * i), r * std::sin(0.7f * i), r * std::sin(1.9f * i)));
        // With a penetration solver the detector also answers for overlapping shapes, with a
        // negative distance.
        btGjkPairDetector gjk(&a, &b, &simplex, &depth);
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = poseA;
        input.m_transformB = poseB;
        btPointCollector closest;
        gjk.getClosestPoints(input, closest, nullptr);
        if (!closest.m_hasResult) continue;
        const float distance = closest.m_distance;
        // The small extra allows for rounding in Bullet's distance. At a distance of 0.3 a claim
        // of 0.3001 must be refused, while the check below counts whether 0.15 is proven.
        EXPECT_FALSE(ProvablyApart(a, poseA, b, poseB, distance + 1e-4f)) << "pose " << i;
        if (distance > 0.02f) {
            ++separated;
            if (ProvablyApart(a, poseA, b, poseB, distance * 0.5f)) ++proven;
        }
    }
    // A ProvablyApart that always said no would pass the check in the loop, so at least half of
    // the clearly separated poses must be proven.
    EXPECT_GT(separated, 100);
    EXPECT_GT(proven, separated / 2);
}

TEST(SeparatedConvexAlgorithm, TakesThePairsOfTheGeneralConvexAlgorithm) {
    World cut(true);
    const auto capsule = Capsule(), box = Box(), sphere = Sphere();
    btCollisionObject& c = cut.Add(*capsule);
    btCollisionObject& b = cut.Add(*box);
    btCollisionObject& s = cut.Add(*sphere);
    // Asks the dispatcher which algorithm it would pick for two objects, without running any
    // collision detection.
    const auto algorithmOf = [&](btCollisionObject& x, btCollisionObject& y) {
        btCollisionObjectWrapper wx(nullptr, x.getCollisionShape(), &x, x.getWorldTransform(), -1,
                                    -1);
        btCollisionObjectWrapper wy(nullptr, y.getCollisionShape(), &y, y.getWorldTransform(), -1,
                                    -1);
        btCollisionAlgorithm* algorithm =
            cut.dispatcher->findAlgorithm(&wx, &wy, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        const bool separated = dynamic_cast<SeparatedConvexAlgorithm*>(algorithm) != nullptr;
        // The dispatcher placed the algorithm in memory of its own, so it is destroyed by hand and
        // then handed back, not deleted. The type has to be read before that.
        algorithm->~btCollisionAlgorithm();
        cut.dispatcher->freeCollisionAlgorithm(algorithm);
        return separated;
    };
    EXPECT_TRUE(algorithmOf(c, b));
    EXPECT_TRUE(algorithmOf(b, c));
    EXPECT_TRUE(algorithmOf(s, c));
    EXPECT_TRUE(algorithmOf(s, b));  // this Bullet has no sphere-box algorithm in use
    // Pairs with algorithms of their own keep them.
    EXPECT_FALSE(algorithmOf(b, b));
    EXPECT_FALSE(algorithmOf(c, c));
}

}  // namespace
}  // namespace engine::detail
