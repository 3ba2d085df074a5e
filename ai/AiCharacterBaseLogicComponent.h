#pragma once
// AiCharacterBaseLogicComponent: the brain of a computer-controlled fighter
// (and, through subclasses, of the NPC hazards). It owns the fighter's AI
// states, keeps one current and drives it every physics step: the state's
// asynchronous half on one worker task of the shared pool, its synchronous
// half on the main thread; then it hands the state's directions to the base
// logic, which walks or idles and punches.
//
// Threads. Everything here runs on the main thread except the asynchronous
// halves, and a worker half decides only from values that stay put while it
// runs, so a seeded battle plays the same however the workers are scheduled.
// The brain keeps at most one task in flight. A step joins the task of the
// step before, runs the synchronous half, applies the pending switch and the
// base logic, lets every state copy what the next task reads
// (OnAsyncUpdateStarting) and only then queues that task, on the state
// current at that moment. The queued tasks of every brain start together at
// the physics step, before the simulation, and the main thread waits for all
// of them there: nothing of the main thread runs beside a task, so what it
// reads (the fighters' published poses, the clock, the targets the other
// fighters' steps or collisions set) and when its results land is fixed by
// the step, not by how soon a worker got to it. (A task that ran beside the
// rest of the frame saw the poses of this frame or the last one, as the
// scheduling fell, and a loaded machine played another battle.) A join or a
// wait that comes before the physics step (a switch from an event handler,
// the battle's start) runs the queued task in place first.
//
// A switch a worker half requests is taken at the join and applied at the end
// of that step, after any request of the same step's synchronous half; of
// several requests the last one wins. A request of a state that is no longer
// current by the join is dropped: it was decided for a state that has ended.
// Before its states are torn down the brain cancels or waits for its task; no
// task outlives it. A worker half that throws is logged, ends its task, and
// the brain goes on the next step.
//
// Life cycle: built by the fighter's sub-container (it joins the physics-step
// tick at once), initialised and de-initialised by the fighter entity. The
// current state begins once every fighter of the battle has joined.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "ai/contracts/IAiCharacterBaseLogicState.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/jobs/TaskGroup.h"
#include "fighters/logic/CharacterBaseLogicComponent.h"

namespace engine {
class TickableManager;
}

namespace Brawnex::Characters {

class AiCharacterLocationActivityState;

class AiCharacterBaseLogicComponent : public CharacterBaseLogicComponent,
                                      public engine::IFixedTickable,
                                      public IAiStateMachineBehaviour {
public:
    using States = std::vector<std::shared_ptr<IAiCharacterBaseLogicState>>;
    /// Orders of the physics-step hooks, before the simulation's (0): every
    /// brain's queued task starts at the first, all are waited for at the second.
    static constexpr int kAsyncLaunchOrder = -20;
    static constexpr int kAsyncJoinOrder = -10;
    /// A task whose last run took less than this (s) runs on the main thread
    /// at its launch: queueing it and waking a worker would cost more. Both
    /// ways it runs between the launch and the join, so the step's result
    /// is the same.
    static constexpr double kInlineTaskSeconds = 40e-6;
    using Inject =
        engine::InjectCtor<IBattleService&, ICharacterEntity&,
                           const IDataHoldable<CharacterBodyData>&, engine::TickableManager&,
                           States, engine::Optional<AiCharacterLocationActivityState>>;

    /// The first of `aiCharacterBaseLogicStates` is the initial state. The
    /// arena's state, when given, answers to AiCharacterLocationActivityState
    /// (fighters only; an NPC's brain never registers it).
    AiCharacterBaseLogicComponent(
        IBattleService& battleService, ICharacterEntity& characterEntity,
        const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        engine::TickableManager& tickableManager, States aiCharacterBaseLogicStates,
        engine::Optional<AiCharacterLocationActivityState> locationActivityState);
    /// Cancels or waits for its task and leaves the tick and the scheduler.
    /// A subclass's destructor calls CancelAsyncUpdate first: its task may
    /// call into the brain until it ends.
    ~AiCharacterBaseLogicComponent() override;

    /// The current state's directions as of the last step.
    engine::Vector3 MoveDirection() const override { return moveDirection; }
    engine::Vector3 RotationDirection() const override { return rotationDirection; }

    /// Initialises every state (the arena's last) and starts polling for the
    /// battle's start.
    void Initialize() override;
    /// Waits for the worker task, de-initialises every state and leaves the tick.
    void DeInitialize() override;

    /// One step: nothing but a stop while the fighter is dead or its control
    /// is blocked; otherwise the join, the synchronous half, the directions,
    /// the pending switch, the base logic, the states' copies and the next task.
    void HandleBaseLogic() override;
    void FixedTick() override { HandleBaseLogic(); }

    void WaitForAsyncUpdate() override;
    bool IsInAsyncUpdate() const override;

    /// The running state; null when the brain has none.
    IAiCharacterBaseLogicState* CurrentState() const { return currentState.load(); }
    /// Every registered state in registration order (the arena's last).
    const std::vector<std::pair<std::type_index, std::shared_ptr<IAiCharacterBaseLogicState>>>&
    RegisteredStates() const {
        return aiCharacterBaseLogicStates;
    }

protected:
    void SwitchStateByType(std::type_index type) override;
    void SwitchStateAsyncByType(std::type_index type) override;
    IAiCharacterBaseLogicState* GetStateInstanceByType(std::type_index type) override;

    /// The pieces of a step, for the NPC brains' own HandleBaseLogic.
    /// Waits for the last task and takes over the switch it requested.
    void JoinAsyncUpdate();
    /// Lets every state copy what the task reads, then queues one task
    /// running the current state's asynchronous half. The queued tasks of
    /// all brains start together at the simulation step and are waited for
    /// before it, so what a task sees and does never depends on how fast the
    /// workers get to it; a join or wait before then runs it in place.
    void StartAsyncUpdate();
    /// Cancels the task that has not started, waits for the one that runs
    /// and drops what it requested.
    void CancelAsyncUpdate();
    /// Applies the pending switch, if any.
    void ApplyPendingSwitch();
    /// Takes the current state's rotation and move directions as the brain's.
    void CopyCurrentStateDirections();
    void SwitchTo(IAiCharacterBaseLogicState& state);

    engine::TickableManager& tickableManager;

private:
    void CheckBattleStarted();
    void LaunchAsyncUpdate();
    void RunPendingAsyncUpdate();
    void StoreRequest(IAiCharacterBaseLogicState& state);
    IAiCharacterBaseLogicState* FindState(std::type_index type, const char* operation) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<IAiCharacterBaseLogicState>>>
        aiCharacterBaseLogicStates;
    std::shared_ptr<AiCharacterLocationActivityState> locationActivityState_;
    /// Written on the main thread only; atomic for the workers' reads.
    std::atomic<IAiCharacterBaseLogicState*> currentState{nullptr};
    /// The pending deferred switch (main thread and the joined worker requests).
    std::atomic<IAiCharacterBaseLogicState*> stateToSwitch{nullptr};
    /// What the running task's worker half requested, taken at the join.
    std::atomic<IAiCharacterBaseLogicState*> workerStateToSwitch_{nullptr};
    engine::Vector3 moveDirection;
    engine::Vector3 rotationDirection;
    std::thread::id mainThread_;
    bool isTicking_ = false;
    bool isPollingStart_ = false;
    engine::TaskHandle asyncUpdateTask;
    /// How long the last asynchronous half ran (ns; written by whichever
    /// thread ran it, read at the next launch). Starts high: the first goes
    /// to the pool.
    std::atomic<int64_t> lastAsyncNanos_{1'000'000'000};
    /// The queued asynchronous half, not yet launched (main thread).
    std::function<void()> pendingAsyncUpdate_;
    engine::Engine* engine_ = nullptr;
    engine::PhaseHookHandle launchHook_;
    engine::PhaseHookHandle joinHook_;
    /// The state the last task runs (main thread).
    IAiCharacterBaseLogicState* asyncUpdateState_ = nullptr;
    // Last: destroyed first, so its tasks end before anything they use.
    engine::TaskGroup asyncUpdateTasks_;
};

}  // namespace Brawnex::Characters
