#pragma once
// AiCharacterBaseLogicState: the base of every AI fighter and NPC state. It
// keeps the state's directions and steering target, reaches the brain through
// the machine contract, and offers the navigation the states steer by: the
// next corner of a navigation-mesh path toward the target (or the spawn
// point), the horizontal direction to it, and a random direction for a
// fighter standing on another one. The six life-cycle operations are empty.
//
// Threads: the directions, the target and the navigation belong to the main
// thread (the synchronous half); the worker half reads the state's own
// atomic fields and the cached values of fighters and items.

#include <mutex>

#include "ai/contracts/IAiCharacterBaseLogicState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Inject.h"
#include "engine/navigation/NavMeshPath.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::Characters {

class AiInputParameters;
class IAiStateMachineBehaviour;

class AiCharacterBaseLogicState : public IAiCharacterBaseLogicState {
public:
    /// How far from the target a point of the navigation mesh is looked for (m).
    static constexpr float kNavMeshSampleDistance = 10.0f;

    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&>;
    AiCharacterBaseLogicState(ICharacterEntity& characterEntity,
                              const AiInputParameters& aiInputParameters);

    /// Where the state steers; null for none (the fighter heads for its spawn point).
    virtual engine::Transform* TargetTransform() const;
    virtual void SetTargetTransform(engine::Transform* value);
    engine::Vector3 MoveDirection() const override { return moveDirection_; }
    virtual void SetMoveDirection(const engine::Vector3& value) { moveDirection_ = value; }
    engine::Vector3 RotationDirection() const override { return rotationDirection_; }
    virtual void SetRotationDirection(const engine::Vector3& value) { rotationDirection_ = value; }
    /// False here; the fight, pick-up and drop states answer true.
    bool IsStateReady() const override { return false; }

    void Initialize() override {}
    void Deinitialize() override {}
    void SetupAiStateMachineBehaviour(IAiStateMachineBehaviour& aiStateMachineBehaviour) override {
        this->aiStateMachineBehaviour = &aiStateMachineBehaviour;
    }
    void OnStateBegin() override {}
    void OnStateSyncUpdate() override {}
    void OnStateAsyncUpdate() override {}
    void OnStateEnd() override {}
    void OnAsyncUpdateStarting() override {}

    // ---- navigation (main thread) ---------------------------------------------------
    /// A random direction on a fighter's back, else toward the target.
    virtual engine::Vector3 GetMovementDirectionWithNavigation();
    /// The current MoveDirection.
    virtual engine::Vector3 GetRotationDirection();
    /// The horizontal unit vector from the fighter toward ComputeTargetPosition;
    /// zero when the target is (horizontally) within 1e-5 m.
    engine::Vector3 GetTargetDirection();
    /// A horizontal unit vector drawn uniformly over the square [-1, 1]²
    /// (zero in the rare draw shorter than 1e-5).
    engine::Vector3 GetRandomDirection();
    /// The next waypoint toward the target's position, or the spawn point's
    /// when there is no target.
    engine::Vector3 ComputeTargetPosition();
    /// The target moved onto the mesh when it is within 10 m of it, then the
    /// path's second corner (x and z, at the target's height) from the
    /// fighter's main body; the target itself when the path has no second corner.
    engine::Vector3 GetNavMeshPath(engine::Vector3 targetPosition);

    /// Conscious and on the ground.
    bool IsGrounded() const;
    bool IsOnAnotherCharacter() const;
    ICharacterSpawnComponent* spawnComponent() const;

protected:
    /// Before a write from outside the brain's step (an arena zone's event):
    /// waits for the brain's running worker half.
    void WaitForAsyncUpdate() const;

    ICharacterEntity& characterEntity;
    /// The brain; null until it sets itself up.
    IAiStateMachineBehaviour* aiStateMachineBehaviour = nullptr;
    const AiInputParameters& aiInputParameters;

private:
    mutable std::mutex targetMutex_;
    engine::Ref<engine::Transform> targetTransform_;
    engine::Vector3 moveDirection_;
    engine::Vector3 rotationDirection_;
    engine::NavMeshPath path_;
};

}  // namespace Brawnex::Characters
