/*
 * These tests run particle systems through simulated frames of 0.02 s and compare particle counts,
 * positions and play states with values worked out from rate, lifetime and speed. Make builds a
 * system that is configured but idle; a test then adjusts its modules, starts it with Play or
 * fills it with Emit, and advances time with RunFrames. The expected counts depend on the frames
 * already run, so changing one RunFrames call shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/RegisterEffectsComponents.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

class FxParticleSystem : public EngineFixture {
protected:
    FxParticleSystem() { RegisterEffectsComponents(); }

    // 10 particles a second living 1 s each; not playing until asked.
    static ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        // The object is inactive while it is being set up, so playOnAwake is already off when
        // activation would otherwise start the system.
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = 1.0f;
        ps->main().duration = 2.0f;
        ps->emission().rateOverTime = 10.0f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(FxParticleSystem, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* ps = Make("Sparks");
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    RunFrames(25);  // 0.5 s
    EXPECT_TRUE(ps->isPlaying());
    // 10 particles a second for 0.5 s; none has reached its 1 s lifetime yet.
    EXPECT_EQ(ps->particleCount(), 5);
    RunFrames(75);  // 2 s: steady state of rate x lifetime
    // The tolerance of one covers a birth and a death falling on either side of the same frame.
    EXPECT_NEAR(ps->particleCount(), 10, 1);

    ps->Stop();  // stop emitting; live particles finish
    EXPECT_FALSE(ps->isPlaying());
    // Between Stop and the death of the last particle the system is neither playing nor stopped.
    EXPECT_FALSE(ps->isStopped());
    EXPECT_FALSE(ps->isEmitting());
    // 60 frames are 1.2 s, longer than the 1 s that the youngest particle can still live.
    RunFrames(60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(FxParticleSystem, NonLoopingRunEndsOnItsOwnAndBurstsCount) {
    ParticleSystem* ps = Make("Confetti");
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    ps->emission().rateOverTime = 0.0f;
    // 30 particles at 0.1 s, in two cycles 0.2 s apart, so the bursts fall at 0.1 s and 0.3 s. The
    // rate is zero, so nothing else adds to the counts.
    ps->emission().bursts.push_back({0.1f, 30.0f, 2, 0.2f});
    int stopped = 0;
    ps->OnParticleSystemStopped.Subscribe([&] { ++stopped; });
    ps->Play();
    RunFrames(10);  // 0.2 s: first burst
    EXPECT_EQ(ps->particleCount(), 30);
    RunFrames(10);  // 0.4 s: second cycle
    EXPECT_EQ(ps->particleCount(), 60);
    RunFrames(5);  // past the duration: still playing while particles live
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // This reaches 1.5 s; the second burst, born at 0.3 s, is gone by about 1.3 s.
    RunFrames(50);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(stopped, 1);
}

TEST_F(FxParticleSystem, PauseFreezesAndChildrenFollowTheirParent) {
    ParticleSystem* parent = Make("Fire");
    ParticleSystem* child = Make("Smoke", parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    RunFrames(10);
    parent->Pause();
    const int count = child->particleCount();
    // 100 frames are 2 s, twice the lifetime, so an unchanged count means that neither emission
    // nor ageing went on.
    RunFrames(100);
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(child->particleCount(), count);
    parent->Play(false);  // resumes only the parent
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPaused());
    // The child is still paused here; stopping with clear has to reach it in that state and remove
    // its particles without another frame.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(FxParticleSystem, ShapeKeepsTheMeshAndPlayOnAwakeStartsWhenShown) {
    GameObject* go = GameObject::Create("Glow");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->shape().shapeType = ParticleSystemShapeType::Mesh;
    ps->shape().mesh = Mesh::Primitive(PrimitiveType::Cube);
    EXPECT_TRUE(ps->isStopped());
    // playOnAwake keeps its default here, so activation alone starts the system.
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    RunFrames(10);
    EXPECT_GT(ps->particleCount(), 0);
    go->SetActive(false);  // hidden effects drop their particles
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->shape().mesh->name, "Cube");
}

TEST_F(FxParticleSystem, ParticlesLeaveTheShapeAtTheirStartSpeedInWorldSpace) {
    ParticleSystem* ps = Make("Gas");
    ps->transform()->SetPosition({10, 0, 0});
    ps->transform()->SetEulerAngles({-90, 0, 0});  // the cone points up
    ps->main().startSpeed = 2.0f;
    ps->shape().shapeType = ParticleSystemShapeType::Cone;
    ps->shape().radius = 0.5f;
    ps->shape().angle = 20.0f;
    ps->Emit(20);
    ASSERT_EQ(ps->particleCount(), 20);
    std::vector<Vector3> start;
    for (const auto& p : ps->particles()) {
        EXPECT_LE((p.position - Vector3(10, 0, 0)).magnitude(), 0.5f + 1e-4f);
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
        // The slowest upward speed is at the cone's edge: 2 x cos 20° is about 1.88, just above
        // the limit.
        EXPECT_GT(p.velocity.y, 1.8f);  // within the cone's 20 degrees of up
        start.push_back(p.position);
    }
    ps->Play();
    RunFrames(10);  // 0.2 s
    // Speed 2 for 0.2 s gives 0.4. Play also emits new particles, so matching by index relies on
    // the first 20 keeping their places; with a 1 s lifetime none of them has died yet.
    for (size_t i = 0; i < start.size(); ++i) {
        const auto& p = ps->particles()[i];
        EXPECT_NEAR((p.position - start[i]).magnitude(), 0.4f, 1e-3f);
    }
}

TEST_F(FxParticleSystem, WhereParticlesStartLeavesTheirOtherRandomValuesAlone) {
    // Lifetimes drawn with a sphere shape equal those drawn without a shape.
    auto lifetimes = [this](bool shape) {
        ParticleSystem* ps = Make(shape ? "Shaped" : "Plain");
        ps->main().startLifetime = MinMaxCurve(0.5f, 2.0f);
        ps->shape().enabled = shape;
        ps->shape().shapeType = ParticleSystemShapeType::Sphere;
        // Both runs use the same seed, set before Emit. If the sphere's random positions came from
        // the sequence that supplies lifetimes, the shaped run would get different lifetimes.
        ps->SetRandomSeed(7);
        ps->Emit(10);
        std::vector<float> out;
        for (const auto& p : ps->particles()) out.push_back(p.lifetime);
        return out;
    };
    EXPECT_EQ(lifetimes(true), lifetimes(false));
}

}  // namespace
}  // namespace engine::test
