// AI fighters made from the fighter template on the navigation test arena,
// their brains and states built by the fighter's container as the AI
// installers bind them. Each brain ticks on the physics step, its state
// steers by the navigation mesh on the main thread and decides on a worker
// (from the cached pose) when it has arrived; they walk around the wall to
// their targets and stop there. The entity's tear-down waits for the tasks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "tests/support/ai/AiArenaFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// Walks the main body at a steady speed and turns it toward its heading,
/// as the motion component does.
class SteeringMotion final : public FakeMotion {
public:
    explicit SteeringMotion(engine::Rigidbody* body) : body_(body) {}
    void Move(const Vector3& direction) override {
        const Vector3 v = body_->velocity();
        body_->SetVelocity({direction.x * kSpeed, v.y, direction.z * kSpeed});
    }
    void Rotate(const Vector3& direction) override {
        Vector3 forward = body_->transform()->forward();
        forward.y = 0;
        if (direction.sqrMagnitude() < 1e-6f || forward.sqrMagnitude() < 1e-6f) return;
        const float angle = Vector3::SignedAngle(forward, direction, Vector3::up());
        body_->SetAngularVelocity({0, std::clamp(angle * 0.1f, -4.0f, 4.0f), 0});
    }

private:
    static constexpr float kSpeed = 1.5f;
    engine::Rigidbody* body_;
};

/// Heads for its target by the mesh; a worker half ends it within a metre.
class WalkToTargetState final : public AiCharacterBaseLogicState {
public:
    using AiCharacterBaseLogicState::AiCharacterBaseLogicState;
    void SetGoal(engine::Transform* target) {
        SetTargetTransform(target);
        goal_.Store(target->position());
    }
    void OnStateSyncUpdate() override {
        SetMoveDirection(GetMovementDirectionWithNavigation());
        SetRotationDirection(GetRotationDirection());
    }
    void OnStateAsyncUpdate() override;

private:
    engine::Snapshot<Vector3> goal_;
};

class ArrivedState final : public AiCharacterBaseLogicState {
public:
    using AiCharacterBaseLogicState::AiCharacterBaseLogicState;
    void OnStateBegin() override {
        SetMoveDirection({});
        ++arrivals;
    }
    int arrivals = 0;
};

void WalkToTargetState::OnStateAsyncUpdate() {
    Vector3 offset = goal_.Load() - characterEntity.Position();
    offset.y = 0;
    if (offset.magnitude() < 1.0f) aiStateMachineBehaviour->SwitchStateAsync<ArrivedState>();
}

class AiFightersOnTheArena : public AiArenaFixture {
protected:
    /// A fighter with the AI brain, bound the way its installer binds it.
    std::unique_ptr<TemplateFighter> MakeAiFighter(const Vector3& at) {
        return std::make_unique<TemplateFighter>(at, [this](engine::DiContainer& c,
                                                            CharacterControl& control) {
            const auto unowned = [](auto* p) {
                return std::shared_ptr<std::remove_pointer_t<decltype(p)>>(p, [](auto*) {});
            };
            c.Rebind<IBattleService>().FromInstance(unowned(static_cast<IBattleService*>(&battle)));
            c.Bind<ICharacterEntity>().FromInstance(
                unowned(static_cast<ICharacterEntity*>(&control)));
            c.Bind<IDataHoldable<CharacterBodyData>>().FromInstance(
                unowned(static_cast<IDataHoldable<CharacterBodyData>*>(&control)));
            c.Rebind<engine::TickableManager>().FromInstance(tickables);
            c.Bind<AiInputParameters>().FromInstance(sharedParameters);
            c.Bind<AiCharacterLocationActivityState>().AsSingle();
            c.Bind<IAiCharacterBaseLogicState>().To<WalkToTargetState>().AsSingle();
            c.Bind<IAiCharacterBaseLogicState>().To<ArrivedState>().AsSingle();
            c.Rebind<ICharacterBaseLogicComponent, IAiStateMachineBehaviour>()
                .To<AiCharacterBaseLogicComponent>()
                .AsSingle();
            c.Rebind<ICharacterMotionComponent>().FromInstance(
                std::make_shared<SteeringMotion>(control.CharacterRigidbody()));
        });
    }

    static AiCharacterBaseLogicComponent& Brain(const TemplateFighter& f) {
        return dynamic_cast<AiCharacterBaseLogicComponent&>(
            *f.control->CharacterBaseLogicComponent());
    }

    std::shared_ptr<AiInputParameters> sharedParameters = std::make_shared<AiInputParameters>();
};

TEST_F(AiFightersOnTheArena, TheyWalkAroundTheWallToTheirTargetsAndStop) {
    ASSERT_NE(surface, nullptr);
    struct Walker {
        Vector3 from, to;
        std::unique_ptr<TemplateFighter> fighter;
        bool crossedTheWall = false;
    };
    Walker walkers[] = {{{0, 0, -4}, {2.5f, 0, 4}, nullptr}, {{-2, 0, 5}, {-1, 0, -5}, nullptr}};
    battle.context.SetPlayersCount(2);
    for (Walker& w : walkers) {
        w.fighter = MakeAiFighter(w.from);
        ASSERT_NE(w.fighter->control, nullptr);
        Brain(*w.fighter).GetStateInstance<WalkToTargetState>()->SetGoal(Marker("Target", w.to));
        w.fighter->control->Initialize();
    }
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(walkers[1].fighter->control));
    EXPECT_EQ(tickables->FixedCount(), 2u);

    for (int frame = 0; frame < 750; ++frame) {  // 15 s
        RunFrames(1);
        for (Walker& w : walkers) {
            const Vector3 hips = w.fighter->Hips()->position();
            w.crossedTheWall |= std::fabs(hips.x) < 3.9f && std::fabs(hips.z) < 0.4f;
        }
    }
    for (Walker& w : walkers) {
        SCOPED_TRACE(w.to.z);
        AiCharacterBaseLogicComponent& brain = Brain(*w.fighter);
        auto* arrived = brain.GetStateInstance<ArrivedState>();
        EXPECT_EQ(brain.CurrentState(), arrived);
        EXPECT_EQ(arrived->arrivals, 1);
        Vector3 offset = w.fighter->Hips()->position() - w.to;
        offset.y = 0;
        EXPECT_LT(offset.magnitude(), 1.5f);
        EXPECT_FALSE(w.crossedTheWall);
        EXPECT_GT(w.fighter->HeadHeight(), 1.3f);  // it walked, it did not fall
    }
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;

    // The entity's tear-down de-initialises the brain, which waits for its task.
    for (Walker& w : walkers) engine::Object::Destroy(w.fighter->root);
    RunFrames(1);
    EXPECT_EQ(tickables->FixedCount(), 0u);
}

}  // namespace
}  // namespace Brawnex::Characters::test
