#pragma once
// AI fighters made from the fighter template that walk to a target: the
// brain, a walking state that steers by the navigation mesh and decides on
// the worker (from the cached pose) that it has arrived, and a motion that
// drives the main body. Bound in the fighter's container as the AI
// installers bind the brain and its states.

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "ai/AiCharacterBaseLogicComponent.h"
#include "ai/contracts/AiInputParameters.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/TickableManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sync/Snapshot.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {

/// Walks the main body at a steady speed and turns it toward its heading,
/// as the motion component does.
class SteeringMotion final : public FakeMotion {
public:
    explicit SteeringMotion(engine::Rigidbody* body) : body_(body) {}
    void Move(const engine::Vector3& direction) override {
        const engine::Vector3 v = body_->velocity();
        body_->SetVelocity({direction.x * kSpeed, v.y, direction.z * kSpeed});
    }
    void Rotate(const engine::Vector3& direction) override {
        engine::Vector3 forward = body_->transform()->forward();
        forward.y = 0;
        if (direction.sqrMagnitude() < 1e-6f || forward.sqrMagnitude() < 1e-6f) return;
        const float angle = engine::Vector3::SignedAngle(forward, direction, engine::Vector3::up());
        body_->SetAngularVelocity({0, std::clamp(angle * 0.1f, -4.0f, 4.0f), 0});
    }

private:
    static constexpr float kSpeed = 1.5f;
    engine::Rigidbody* body_;
};

class ArrivedState;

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
    engine::Snapshot<engine::Vector3> goal_;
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

inline void WalkToTargetState::OnStateAsyncUpdate() {
    engine::Vector3 offset = goal_.Load() - characterEntity.Position();
    offset.y = 0;
    if (offset.magnitude() < 1.0f) aiStateMachineBehaviour->SwitchStateAsync<ArrivedState>();
}

/// A template fighter with the AI brain and the two states above.
inline std::unique_ptr<TemplateFighter> MakeWalkingAiFighter(
    const engine::Vector3& at, IBattleService& battle,
    const std::shared_ptr<engine::TickableManager>& tickables,
    const std::shared_ptr<AiInputParameters>& parameters) {
    return std::make_unique<TemplateFighter>(at, [&](engine::DiContainer& c,
                                                     CharacterControl& control) {
        const auto unowned = [](auto* p) {
            return std::shared_ptr<std::remove_pointer_t<decltype(p)>>(p, [](auto*) {});
        };
        c.Rebind<IBattleService>().FromInstance(unowned(&battle));
        c.Bind<ICharacterEntity>().FromInstance(unowned(static_cast<ICharacterEntity*>(&control)));
        c.Bind<IDataHoldable<CharacterBodyData>>().FromInstance(
            unowned(static_cast<IDataHoldable<CharacterBodyData>*>(&control)));
        c.Rebind<engine::TickableManager>().FromInstance(tickables);
        c.Bind<AiInputParameters>().FromInstance(parameters);
        // No arena state: it wires the arena to a target selection, which
        // these brains do not have.
        c.Bind<IAiCharacterBaseLogicState>().To<WalkToTargetState>().AsSingle();
        c.Bind<IAiCharacterBaseLogicState>().To<ArrivedState>().AsSingle();
        c.Rebind<ICharacterBaseLogicComponent, IAiStateMachineBehaviour>()
            .To<AiCharacterBaseLogicComponent>()
            .AsSingle();
        c.Rebind<ICharacterMotionComponent>().FromInstance(
            std::make_shared<SteeringMotion>(control.CharacterRigidbody()));
    });
}

inline AiCharacterBaseLogicComponent& BrainOf(const TemplateFighter& fighter) {
    return dynamic_cast<AiCharacterBaseLogicComponent&>(
        *fighter.control->CharacterBaseLogicComponent());
}

}  // namespace Brawnex::Characters::test
