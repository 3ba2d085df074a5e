#include <chrono>
// Active ragdolls stepped through the engine layer versus the same bodies
// built directly in Bullet: N ragdolls of 22 capsule limbs (the shared test
// prefab tests/data/prefabs/PhysicsRagdoll.json: ConfigurableJoints with
// slerp drives, limits, 20 solver iterations) standing on a floor, N = 1, 6
// and 12, kept awake. Each run is 500 steps of 0.02 s from the same start.
//
// Both halves do the same physics work: the bare half builds, from the
// instantiated prefab's components, the bodies, the 6-DoF limit constraints,
// the drive rows and the solver the engine layer uses (engine/physics/detail),
// and steps with stepSimulation(dt, 0). The difference is the layer: the
// engine loop, transform sync in both directions, the pair filter and
// materials, and the contact pairs behind the callbacks.
//
//   BM_EngineLayer/N   Engine::RunFrame(0.02) (one physics step per frame)
//   BM_BareBullet/N    btDiscreteDynamicsWorld::stepSimulation(0.02, 0)
//   BM_Paired/N        both scenes stepped in turn; engine_us, bare_us and
//                      overhead_pct per step (the comparison to read on a
//                      busy machine)
// Counters: head_y, the mean head height at the end (1.74 standing);
// manifolds and pairs, equal in both halves when they do the same work.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/DriveConstraint.h"
#include "engine/physics/detail/JointSolver.h"
#include "engine/physics/detail/ObjectTag.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/Resources.h"

namespace {

using namespace engine;
using detail::ToBt;

constexpr float kStep = 0.02f;
constexpr int kSteps = 500;
constexpr float kSpacing = 2.0f;

// ---- The engine scene ---------------------------------------------------------

struct EngineScene {
    explicit EngineScene(int count) {
        Debug::ClearSinks();
        DataPath::SetRoot(std::filesystem::path(BRAWLER_SOURCE_DIR) / "tests" / "data");
        RegisterPhysicsComponents();
        engine = std::make_unique<Engine>();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        GameObject* prefab = Resources::Load<GameObject>("PhysicsRagdoll");
        for (int i = 0; i < count; ++i) {
            GameObject* r =
                Object::Instantiate(prefab, Vector3(kSpacing * i, 0, 0), Quaternion::identity());
            for (Rigidbody* body : r->GetComponentsInChildren<Rigidbody>())
                body->SetSleepThreshold(0.0f);
            ragdolls.push_back(r);
        }
    }
    ~EngineScene() {
        ragdolls.clear();
        engine.reset();
        Debug::ResetSinks();
    }
    float MeanHeadHeight() const {
        float sum = 0.0f;
        for (GameObject* r : ragdolls)
            sum += r->transform()->Find("Pelvis/Spine1/Spine2/Chest/Neck/Head")->position().y;
        return sum / static_cast<float>(ragdolls.size());
    }

    std::unique_ptr<Engine> engine;
    std::vector<GameObject*> ragdolls;
};

// ---- The same bodies in bare Bullet ----------------------------------------------

class BareScene {
public:
    // Copies the bodies and joints of a freshly instantiated engine scene.
    explicit BareScene(const EngineScene& source) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_,
                                                           &configuration_);
        world_->setGravity(btVector3(0, -9.81f, 0));
        btContactSolverInfo& info = world_->getSolverInfo();
        info.m_numIterations = 6;
        info.m_restitutionVelocityThreshold = 2.0f;
        info.m_minimumSolverBatchSize = 1;

        floorShape_ = std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100));
        floor_ = std::make_unique<btCollisionObject>();
        floor_->setCollisionShape(floorShape_.get());
        floor_->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        // Bullet multiplies the two frictions; the engine averages 0.6 and 0.6.
        floor_->setFriction(std::sqrt(0.6f));
        floor_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world_->addCollisionObject(floor_.get());

        for (GameObject* ragdoll : source.ragdolls) {
            std::vector<Rigidbody*> bodies = ragdoll->GetComponentsInChildren<Rigidbody>();
            const size_t first = bodies_.size();
            for (Rigidbody* r : bodies) AddBody(*r);
            for (size_t i = 0; i < bodies.size(); ++i) {
                auto* joint = bodies[i]->GetComponent<ConfigurableJoint>();
                if (!joint) continue;
                const auto it = std::find(bodies.begin(), bodies.end(), joint->connectedBody());
                AddJoint(*joint, *bodies_[first + i],
                         *bodies_[first + static_cast<size_t>(it - bodies.begin())]);
            }
            heads_.push_back(bodies_[first + 5].get());
        }
    }
    ~BareScene() {
        for (auto& j : joints_) {
            world_->removeConstraint(j.drive.get());
            world_->removeConstraint(j.limits.get());
        }
        for (auto& b : bodies_) world_->removeRigidBody(b.get());
        world_->removeCollisionObject(floor_.get());
    }

    void Step() { world_->stepSimulation(kStep, 0, kStep); }
    int Manifolds() const { return dispatcher_.getNumManifolds(); }
    int Pairs() {
        return world_->getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
    }
    float MeanHeadHeight() const {
        float sum = 0.0f;
        for (const btRigidBody* head : heads_) sum += head->getCenterOfMassPosition().y();
        return sum / static_cast<float>(heads_.size());
    }

private:
    struct JointPair {
        std::unique_ptr<btGeneric6DofSpring2Constraint> limits;
        std::unique_ptr<detail::DriveConstraint> drive;
        std::unique_ptr<detail::WarmStartRows> limitRows, driveRows;
    };

    void AddBody(const Rigidbody& r) {
        const auto* capsule = r.GetComponent<CapsuleCollider>();
        const float radius = capsule->radius();
        const float cylinder = std::max(capsule->height() - 2.0f * radius, 0.0f);
        std::unique_ptr<btCollisionShape> shape;
        if (capsule->direction() == 0)
            shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (capsule->direction() == 2)
            shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
            shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        btVector3 inertia;
        shape->calculateLocalInertia(r.mass(), inertia);
        btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, shape.get(), inertia);
        const Transform* t = r.transform();
        info.m_startWorldTransform =
            detail::MakeTransform(t->TransformPoint(capsule->center()), t->rotation());
        info.m_friction = std::sqrt(0.6f);
        info.m_angularDamping = detail::WorldImpl::DampingFor(r.angularDrag(), kStep);
        auto body = std::make_unique<btRigidBody>(info);
        auto tag = std::make_unique<detail::ObjectTag>(detail::ObjectTag::Kind::Body);
        tag->solverIterations = r.solverIterations();
        tag->maxAngularVelocity = r.maxAngularVelocity();
        body->setUserPointer(tag.get());
        body->setSleepingThresholds(0.0f, 0.0f);
        world_->addRigidBody(body.get());
        shapes_.push_back(std::move(shape));
        tags_.push_back(std::move(tag));
        bodies_.push_back(std::move(body));
    }

    void AddJoint(const ConfigurableJoint& j, btRigidBody& a, btRigidBody& b) {
        // Frames: the anchor with the joint axes, relative to each mass frame.
        const Transform* t = j.transform();
        const btTransform anchor(ToBt(t->rotation()), ToBt(t->TransformPoint(j.anchor())));
        const btTransform frameA = a.getCenterOfMassTransform().inverse() * anchor;
        const btTransform frameB = b.getCenterOfMassTransform().inverse() * anchor;
        JointPair pair;
        pair.limits =
            std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_ZYX);
        for (int i = 0; i < 3; ++i) pair.limits->setLimit(i, 0, 0);
        const float rad = Mathf::Deg2Rad;
        pair.limits->setLimit(3, -j.highAngularXLimit().limit * rad,
                              -j.lowAngularXLimit().limit * rad);
        pair.limits->setLimit(4, -j.angularYLimit().limit * rad, j.angularYLimit().limit * rad);
        pair.limits->setLimit(5, -j.angularZLimit().limit * rad, j.angularZLimit().limit * rad);
        pair.drive = std::make_unique<detail::DriveConstraint>(a, b, frameA, frameB);
        for (int i = 0; i < 3; ++i) {
            pair.drive->settings().angularSpring[i] = j.slerpDrive().positionSpring;
            pair.drive->settings().angularDamper[i] = j.slerpDrive().positionDamper;
        }
        pair.limitRows = std::make_unique<detail::WarmStartRows>();
        pair.driveRows = std::make_unique<detail::WarmStartRows>();
        pair.limitRows->signatureOf = &detail::LimitRowsSignature;
        pair.driveRows->signatureOf = &detail::DriveRowsSignature;
        pair.limits->setUserConstraintPtr(pair.limitRows.get());
        pair.drive->setUserConstraintPtr(pair.driveRows.get());
        world_->addConstraint(pair.limits.get(), true);
        world_->addConstraint(pair.drive.get(), false);
        joints_.push_back(std::move(pair));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    detail::JointSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btCollisionShape> floorShape_;
    std::unique_ptr<btCollisionObject> floor_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<detail::ObjectTag>> tags_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<JointPair> joints_;
    std::vector<const btRigidBody*> heads_;
};

// ---- Benchmarks ----------------------------------------------------------------------

void BM_EngineLayer(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.engine->RunFrame(kStep);
    state.counters["head_y"] = scene.MeanHeadHeight();
    // The same Bullet work as the bare half: equal counts.
    state.counters["manifolds"] = PhysicsWorld::Current()->impl().manifoldCount();
    state.counters["pairs"] = PhysicsWorld::Current()->impl().pairCount();
}

void BM_BareBullet(benchmark::State& state) {
    std::unique_ptr<BareScene> bare;
    {
        EngineScene source(static_cast<int>(state.range(0)));
        bare = std::make_unique<BareScene>(source);
    }
    for (auto _ : state) bare->Step();
    state.counters["head_y"] = bare->MeanHeadHeight();
    state.counters["manifolds"] = bare->Manifolds();
    state.counters["pairs"] = bare->Pairs();
}

// Both halves in one scene pair, stepped in turn and timed step by step, so
// that the load of the machine weighs on both alike. Counters: microseconds
// per step of each half and the layer's overhead in percent.
void BM_Paired(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    BareScene bare(scene);
    double engineTime = 0.0, bareTime = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.engine->RunFrame(kStep);
        const auto t1 = Clock::now();
        bare.Step();
        const auto t2 = Clock::now();
        engineTime += std::chrono::duration<double>(t1 - t0).count();
        bareTime += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineTime / n * 1e6;
    state.counters["bare_us"] = bareTime / n * 1e6;
    state.counters["overhead_pct"] = (engineTime / bareTime - 1.0) * 100.0;
    state.counters["head_y"] = scene.MeanHeadHeight();
}

// The machine's other work only ever slows a run: the fastest of several
// repetitions is the one to compare.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_EngineLayer)
    ->Arg(1)
    ->Arg(6)
    ->Arg(12)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBullet)
    ->Arg(1)
    ->Arg(6)
    ->Arg(12)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paired)->Arg(1)->Arg(6)->Arg(12)->Iterations(kSteps)->Repetitions(3)->Unit(
    benchmark::kMicrosecond);

}  // namespace
