#include "ai/AiCharacterBaseLogicComponent.h"

#include <chrono>
#include <exception>

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "engine/core/Engine.h"
#include "engine/di/ContractName.h"
#include "engine/di/TickableManager.h"
#include "engine/log/Debug.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "services/time/Scheduler.h"

namespace Brawnex::Characters {

namespace {
// The brain whose asynchronous half runs on this thread (a worker, or the
// main thread when a join runs a task that had not started yet).
thread_local const AiCharacterBaseLogicComponent* t_asyncBrain = nullptr;

struct AsyncScope {
    explicit AsyncScope(const AiCharacterBaseLogicComponent* brain) : outer(t_asyncBrain) {
        t_asyncBrain = brain;
    }
    ~AsyncScope() { t_asyncBrain = outer; }
    const AiCharacterBaseLogicComponent* outer;
};
}  // namespace

AiCharacterBaseLogicComponent::AiCharacterBaseLogicComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    engine::TickableManager& tickableManager, States states,
    engine::Optional<AiCharacterLocationActivityState> locationActivityState)
    : CharacterBaseLogicComponent(battleService, characterEntity, characterBodyDataHoldable),
      tickableManager(tickableManager),
      locationActivityState_(locationActivityState.Get()),
      mainThread_(std::this_thread::get_id()) {
    for (auto& state : states) {
        if (!state) {
            engine::Debug::LogError("AiCharacterBaseLogicComponent: a state of the array is null");
            continue;
        }
        if (!currentState.load()) currentState = state.get();
        state->SetupAiStateMachineBehaviour(*this);
        IAiCharacterBaseLogicState& s = *state;
        aiCharacterBaseLogicStates.emplace_back(typeid(s), state);
    }
    if (locationActivityState_) {
        locationActivityState_->SetupAiStateMachineBehaviour(*this);
        // Under the base type, so every arena's subclass is reached the same
        // way; NPCs never enter it.
        if (characterEntity.CharacterType() != CharacterType::Npc)
            aiCharacterBaseLogicStates.emplace_back(typeid(AiCharacterLocationActivityState),
                                                    locationActivityState_);
    }
    tickableManager.AddFixed(*this);
    isTicking_ = true;
    if ((engine_ = engine::Engine::Current())) {
        launchHook_ = engine_->AddHook(
            engine::EnginePhase::PhysicsSimulate, [this] { LaunchAsyncUpdate(); },
            kAsyncLaunchOrder);
        joinHook_ = engine_->AddHook(
            engine::EnginePhase::PhysicsSimulate,
            [this] {
                if (asyncUpdateTask.valid()) asyncUpdateTask.Wait();
            },
            kAsyncJoinOrder);
    }
}

AiCharacterBaseLogicComponent::~AiCharacterBaseLogicComponent() {
    CancelAsyncUpdate();
    if (engine_ && engine::Engine::Current() == engine_) {
        engine_->RemoveHook(launchHook_);
        engine_->RemoveHook(joinHook_);
    }
    if (isPollingStart_) Services::Scheduler::UnscheduleAllMethodForTarget(this);
    if (isTicking_) tickableManager.RemoveFixed(*this);
}

void AiCharacterBaseLogicComponent::Initialize() {
    for (auto& [type, state] : aiCharacterBaseLogicStates) state->Initialize();
    isPollingStart_ = true;
    Services::Scheduler::ScheduleMethod(this, &AiCharacterBaseLogicComponent::CheckBattleStarted,
                                        0.0f, false);
}

void AiCharacterBaseLogicComponent::DeInitialize() {
    // The worker first: no asynchronous half may run into a state that is
    // being torn down. A task not yet started is dropped with its step.
    CancelAsyncUpdate();
    stateToSwitch = nullptr;
    if (isPollingStart_) {
        isPollingStart_ = false;
        Services::Scheduler::UnscheduleAllMethodForTarget(this);
    }
    for (auto& [type, state] : aiCharacterBaseLogicStates) state->Deinitialize();
    if (isTicking_) {
        isTicking_ = false;
        tickableManager.RemoveFixed(*this);
    }
}

void AiCharacterBaseLogicComponent::CheckBattleStarted() {
    if (!isPollingStart_) return;
    const IBattleContext* context = battleService.BattleContext();
    if (!context) return;
    if (static_cast<int>(battleService.OtherFighters().size()) + 1 < context->PlayersCount())
        return;
    isPollingStart_ = false;
    // The poll runs in the frame, beside the task the last step started.
    WaitForAsyncUpdate();
    if (IAiCharacterBaseLogicState* state = currentState.load()) state->OnStateBegin();
    Services::Scheduler::UnscheduleAllMethodForTarget(this);
}

void AiCharacterBaseLogicComponent::HandleBaseLogic() {
    const ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent();
    if ((live && !live->IsAlive()) || IsControlBlocked()) {
        moveDirection = engine::Vector3::zero();
        return;
    }
    JoinAsyncUpdate();
    if (IAiCharacterBaseLogicState* state = currentState.load()) state->OnStateSyncUpdate();
    // The synchronous half may have switched.
    CopyCurrentStateDirections();
    MoveAnimationProcess();
    ApplyPendingSwitch();
    CharacterBaseLogicComponent::HandleBaseLogic();
    // Last: the task never runs beside this step's main-thread half, so what
    // it raises is read by the next step's, after the join, and it decides
    // from what this step's main-thread half did.
    StartAsyncUpdate();
}

void AiCharacterBaseLogicComponent::JoinAsyncUpdate() {
    RunPendingAsyncUpdate();
    if (asyncUpdateTask.valid()) {
        asyncUpdateTask.Wait();
        asyncUpdateTask = {};
    }
    // A decision of a state that has ended since its task started is stale.
    IAiCharacterBaseLogicState* requested = workerStateToSwitch_.exchange(nullptr);
    if (requested && asyncUpdateState_ == currentState.load()) stateToSwitch = requested;
    asyncUpdateState_ = nullptr;
}

void AiCharacterBaseLogicComponent::WaitForAsyncUpdate() {
    // Its request stays for the step's join, which keeps or drops it as usual.
    if (t_asyncBrain == this) return;
    RunPendingAsyncUpdate();
    if (asyncUpdateTask.valid()) asyncUpdateTask.Wait();
}

void AiCharacterBaseLogicComponent::LaunchAsyncUpdate() {
    if (!pendingAsyncUpdate_) return;
    if (static_cast<double>(lastAsyncNanos_.load(std::memory_order_relaxed)) * 1e-9 <
        kInlineTaskSeconds) {
        RunPendingAsyncUpdate();
        return;
    }
    asyncUpdateTask = asyncUpdateTasks_.Run(std::move(pendingAsyncUpdate_));
    pendingAsyncUpdate_ = nullptr;
}

void AiCharacterBaseLogicComponent::RunPendingAsyncUpdate() {
    // Only the main thread touches a task that has not been launched.
    if (std::this_thread::get_id() != mainThread_ || !pendingAsyncUpdate_) return;
    const std::function<void()> work = std::move(pendingAsyncUpdate_);
    pendingAsyncUpdate_ = nullptr;
    // Logged as a worker task's failure is: the caller's step goes on.
    try {
        work();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException("Unknown exception in a worker task");
    }
}

bool AiCharacterBaseLogicComponent::IsInAsyncUpdate() const { return t_asyncBrain == this; }

void AiCharacterBaseLogicComponent::CancelAsyncUpdate() {
    pendingAsyncUpdate_ = nullptr;
    asyncUpdateTasks_.CancelAndWait();
    asyncUpdateTask = {};
    asyncUpdateState_ = nullptr;
    workerStateToSwitch_ = nullptr;
}

void AiCharacterBaseLogicComponent::StartAsyncUpdate() {
    IAiCharacterBaseLogicState* state = currentState.load();
    if (!state) return;
    for (auto& [type, registered] : aiCharacterBaseLogicStates)
        registered->OnAsyncUpdateStarting();
    asyncUpdateState_ = state;
    pendingAsyncUpdate_ = [this, state] {
        const AsyncScope scope(this);
        const auto start = std::chrono::steady_clock::now();
        state->OnStateAsyncUpdate();
        lastAsyncNanos_.store(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count(),
                              std::memory_order_relaxed);
    };
}

void AiCharacterBaseLogicComponent::CopyCurrentStateDirections() {
    if (IAiCharacterBaseLogicState* state = currentState.load()) {
        rotationDirection = state->RotationDirection();
        moveDirection = state->MoveDirection();
    }
}

void AiCharacterBaseLogicComponent::ApplyPendingSwitch() {
    if (IAiCharacterBaseLogicState* state = stateToSwitch.exchange(nullptr)) SwitchTo(*state);
}

void AiCharacterBaseLogicComponent::SwitchTo(IAiCharacterBaseLogicState& state) {
    // A switch outside the step (an event handler) must not change a state
    // under its running worker half.
    WaitForAsyncUpdate();
    if (IAiCharacterBaseLogicState* current = currentState.load()) current->OnStateEnd();
    currentState = &state;
    state.OnStateBegin();
}

void AiCharacterBaseLogicComponent::SwitchStateByType(std::type_index type) {
    if (t_asyncBrain == this || std::this_thread::get_id() != mainThread_) {
        SwitchStateAsyncByType(type);
        return;
    }
    if (IAiCharacterBaseLogicState* state = FindState(type, "SwitchState")) SwitchTo(*state);
}

void AiCharacterBaseLogicComponent::SwitchStateAsyncByType(std::type_index type) {
    if (IAiCharacterBaseLogicState* state = FindState(type, "SwitchStateAsync"))
        StoreRequest(*state);
}

void AiCharacterBaseLogicComponent::StoreRequest(IAiCharacterBaseLogicState& state) {
    if (t_asyncBrain == this)
        workerStateToSwitch_ = &state;
    else
        stateToSwitch = &state;
}

IAiCharacterBaseLogicState* AiCharacterBaseLogicComponent::GetStateInstanceByType(
    std::type_index type) {
    return FindState(type, "GetStateInstance");
}

IAiCharacterBaseLogicState* AiCharacterBaseLogicComponent::FindState(std::type_index type,
                                                                     const char* operation) const {
    for (const auto& [registered, state] : aiCharacterBaseLogicStates)
        if (registered == type) return state.get();
    engine::Debug::LogError(std::string("AiCharacterBaseLogicComponent.") + operation + ": state " +
                            engine::ShortTypeName(type) + " is not registered");
    return nullptr;
}

}  // namespace Brawnex::Characters
