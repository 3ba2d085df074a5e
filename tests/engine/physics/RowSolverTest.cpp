// The vectorised solver rows against Bullet's scalar ones: row by row on
// made-up rows, and over whole steps of the shared ragdoll scene, where the
// ragdolls still stand.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/JointSolver.h"
#include "engine/physics/detail/RowSolver.h"
#include "engine/scene/Resources.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

using detail::RowSolverKind;

// An absolute bound, used both for single rows and for the poses after a whole simulated run.
constexpr float kTolerance = 1e-5f;

// SSE2 rows are tested everywhere, AVX2 rows only where they are the best choice for this machine,
// so the tests don't ask for instructions the processor may lack.
std::vector<RowSolverKind> VectorKinds() {
    std::vector<RowSolverKind> kinds{RowSolverKind::Sse2};
    if (detail::BestRowSolver() == RowSolverKind::Avx2) kinds.push_back(RowSolverKind::Avx2);
    return kinds;
}

void Fill(btVector3& v, std::mt19937& rng) {
    std::uniform_real_distribution<float> d(-2.0f, 2.0f);
    v.setValue(d(rng), d(rng), d(rng));
}

// Everything one row solve reads or writes, held by value, so a plain copy gives a second solver
// the same input.
struct Row {
    btSolverBody a, b;
    btSolverConstraint c;
};

Row MakeRow(std::mt19937& rng, bool staticB) {
    Row r{};
    for (btSolverBody* s : {&r.a, &r.b}) {
        Fill(s->m_deltaLinearVelocity, rng);
        Fill(s->m_deltaAngularVelocity, rng);
        s->m_angularFactor.setValue(1, 1, 1);
        // About one body in four has its z axis locked, so a vector row that forgets the linear
        // factor gives a different result.
        s->m_linearFactor.setValue(1, 1, rng() % 4 == 0 ? 0.0f : 1.0f);
        Fill(s->m_invMass, rng);
        // Fill also draws negative numbers, which an inverse mass can't be.
        s->m_invMass = s->m_invMass.absolute();
        // After a copy this still points into the first Row, so it must not be dereferenced.
        s->m_originalBody = reinterpret_cast<btRigidBody*>(s);  // only tested for null
    }
    // A null original body is Bullet's mark for a body that takes no impulse; its velocities must
    // stay as they were.
    if (staticB) r.b.m_originalBody = nullptr;
    Fill(r.c.m_relpos1CrossNormal, rng);
    Fill(r.c.m_contactNormal1, rng);
    Fill(r.c.m_relpos2CrossNormal, rng);
    // The two bodies are pushed in opposite directions along the same normal.
    r.c.m_contactNormal2 = -r.c.m_contactNormal1;
    Fill(r.c.m_angularComponentA, rng);
    Fill(r.c.m_angularComponentB, rng);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    r.c.m_appliedImpulse = d(rng);
    r.c.m_jacDiagABInv = 0.2f + std::fabs(d(rng));
    r.c.m_rhs = d(rng) * 3.0f;
    r.c.m_cfm = std::fabs(d(rng)) * 0.1f;
    // The limits lie between 0.5 and 1.5 from zero while the starting impulse lies within 1 and
    // the right-hand side within 3. Some rows therefore end between the limits and others are
    // clamped, and one starting at 0.9 with an upper limit of 0.6 even begins outside.
    r.c.m_lowerLimit = -0.5f - std::fabs(d(rng));
    r.c.m_upperLimit = 0.5f + std::fabs(d(rng));
    return r;
}

void ExpectSame(const btVector3& x, const btVector3& y, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], y[i], kTolerance) << what << "[" << i << "]";
}

TEST(RowSolver, EachRowGivesTheScalarRowsImpulseAndVelocities) {
    detail::JointSolver solver;
    std::mt19937 rng(7);
    for (RowSolverKind kind : VectorKinds()) {
        for (bool lower : {false, true}) {
            const detail::RowSolverFn scalar = lower ? detail::LowerLimitRow(RowSolverKind::Scalar, solver)
                                                     : detail::GenericRow(RowSolverKind::Scalar, solver);
            const detail::RowSolverFn vector =
                lower ? detail::LowerLimitRow(kind, solver) : detail::GenericRow(kind, solver);
            // If a vector kind fell back to the scalar function, every comparison below would pass
            // without testing anything.
            ASSERT_NE(scalar, vector);
            for (int i = 0; i < 500; ++i) {
                // Every fifth row, 100 of the 500, has a static second body.
                Row x = MakeRow(rng, i % 5 == 0);
                // Copied before either solver runs, because a solve changes the velocities and the
                // accumulated impulse in place.
                Row y = x;
                const btScalar rx = scalar(x.a, x.b, x.c);
                const btScalar ry = vector(y.a, y.b, y.c);
                SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(kind)
                                                  << (lower ? " lower" : " generic") << " row " << i);
                EXPECT_NEAR(rx, ry, kTolerance);
                // The accumulated impulse is compared besides the returned value, since the next
                // solver iteration clamps against it.
                EXPECT_NEAR(static_cast<float>(x.c.m_appliedImpulse),
                            static_cast<float>(y.c.m_appliedImpulse), kTolerance);
                ExpectSame(x.a.m_deltaLinearVelocity, y.a.m_deltaLinearVelocity, "a lin");
                ExpectSame(x.a.m_deltaAngularVelocity, y.a.m_deltaAngularVelocity, "a ang");
                ExpectSame(x.b.m_deltaLinearVelocity, y.b.m_deltaLinearVelocity, "b lin");
                ExpectSame(x.b.m_deltaAngularVelocity, y.b.m_deltaAngularVelocity, "b ang");
            }
        }
    }
}

// Two ragdolls on a floor, 3 s; every limb's pose, then the mean head height.
std::vector<float> RunRagdolls(RowSolverKind kind) {
    // The row kind and the random seed are set before the engine is built, so the runs differ only
    // in their rows.
    detail::SetDefaultRowSolver(kind);
    Random::InitState(12345);
    std::vector<float> out;
    {
        auto engine = std::make_unique<Engine>();
        RegisterPhysicsComponents();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        GameObject* prefab = Resources::Load<GameObject>("PhysicsRagdoll");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return out;
        std::vector<GameObject*> ragdolls;
        // The second ragdoll stands 2 to the side and is turned by 20 degrees, so its joints give
        // the solver other numbers than the first one's.
        for (int i = 0; i < 2; ++i)
            ragdolls.push_back(Object::Instantiate(prefab, Vector3(2.0f * i, 0, 0.3f * i),
                                                   Quaternion::Euler(0, 20.0f * i, 0)));
        for (int i = 0; i < 150; ++i) engine->RunFrame(0.02f);
        float heads = 0;
        for (GameObject* r : ragdolls) {
            for (Rigidbody* body : r->GetComponentsInChildren<Rigidbody>()) {
                const Vector3 p = body->transform()->position();
                const Quaternion q = body->transform()->rotation();
                // Seven floats per body: with 22 bodies in each of two ragdolls that makes 308
                // values, and the head height below is the 309th.
                out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
            }
            heads += r->transform()->Find("Pelvis/Spine1/Spine2/Chest/Neck/Head")->position().y;
        }
        out.push_back(heads / 2);
    }
    return out;
}

TEST(RowSolver, RagdollStepsMatchTheScalarRowsAndTheRagdollsStand) {
    // The data root is shared by the whole process, so it is put back at the end for the tests
    // that follow.
    const std::filesystem::path savedRoot = DataPath::Root();
    DataPath::SetRoot(TestDataDir());
    const std::vector<float> scalar = RunRagdolls(RowSolverKind::Scalar);
    for (RowSolverKind kind : VectorKinds()) {
        const std::vector<float> vector = RunRagdolls(kind);
        ASSERT_EQ(vector.size(), scalar.size());
        // The value index in a failure leads to the limb: 45 is 6 * 7 + 3, so body 6 counted from
        // zero, and its q.x.
        for (size_t i = 0; i < scalar.size(); ++i)
            EXPECT_NEAR(vector[i], scalar[i], kTolerance) << "kind " << static_cast<int>(kind) << " value " << i;
        // Matching alone would also hold if both runs collapsed in the same way, so the height is
        // checked too.
        EXPECT_GT(vector.back(), 1.6f);  // standing: about 1.74
    }
    // The loop leaves the last tested kind as the default, which later engines would use.
    detail::SetDefaultRowSolver(detail::BestRowSolver());
    DataPath::SetRoot(savedRoot);
}

}  // namespace
}  // namespace engine::test
