#pragma once
// What the AI tests build brains from: scripted states that record their life
// cycle (from both threads), a fighter entity of fakes whose cached position
// workers may read, a battle service with a context, and a fixture that ticks
// a tickable manager on the physics step and runs the scheduler.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ai/AiCharacterBaseLogicComponent.h"
#include "ai/contracts/AiInputParameters.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/TickableManager.h"
#include "engine/sync/Snapshot.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "services/battle/BattleContext.h"
#include "services/time/Scheduler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
#include "tests/support/fighters/FakeFighter.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/fighters/RecordingComponents.h"

namespace Brawnex::Characters::test {

/// Lines written by the states, from the main thread and the workers.
class StateJournal {
public:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    int Count(const std::string& line) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l == line;
        return n;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// A state that journals "Init:", "Deinit:", "Begin:", "End:" and "Sync:"
/// with its name (when it has a journal), counts its worker halves (whose
/// place among the main thread's lines is up to the scheduler) and runs the
/// test's hooks.
class ScriptedState : public AiCharacterLocationActivityState {
public:
    using Hook = std::function<void(ScriptedState&)>;

    ScriptedState(ICharacterEntity& entity, const AiInputParameters& parameters,
                  StateJournal* journal, std::string name)
        : AiCharacterLocationActivityState(entity, parameters),
          journal(journal),
          name(std::move(name)) {}

    void Initialize() override { Note("Init"); }
    void Deinitialize() override { Note("Deinit"); }
    void OnStateBegin() override {
        Note("Begin");
        beginThread = std::this_thread::get_id();
        if (onBegin) onBegin(*this);
    }
    void OnStateEnd() override { Note("End"); }
    void OnStateSyncUpdate() override {
        Note("Sync");
        if (onSync) onSync(*this);
    }
    void OnStateAsyncUpdate() override {
        asyncThread = std::this_thread::get_id();
        asyncCount.fetch_add(1);
        if (onAsync) onAsync(*this);
    }

    IAiStateMachineBehaviour& Machine() const { return *aiStateMachineBehaviour; }
    ICharacterEntity& Entity() const { return characterEntity; }

    StateJournal* journal;
    std::string name;
    Hook onBegin, onSync, onAsync;
    std::atomic<int> asyncCount{0};
    std::atomic<std::thread::id> asyncThread{};
    std::thread::id beginThread{};

private:
    void Note(const char* what) {
        if (journal) journal->Add(std::string(what) + ":" + name);
    }
};

/// Distinct state types (the brain registers states by type).
template <int N>
class StateOf final : public ScriptedState {
public:
    using ScriptedState::ScriptedState;
};
using StateA = StateOf<0>;
using StateB = StateOf<1>;
using StateC = StateOf<2>;
/// An arena's subclass of the override state.
using ArenaState = StateOf<9>;
/// A type no brain registers.
using UnknownState = StateOf<99>;

/// A fighter of fakes that the brain can drive. Its position is a snapshot, as
/// the real entity's is: the main thread sets it, workers read it.
class FakeAiFighter : public FakeFighter, public IDataHoldable<CharacterBodyData> {
public:
    FakeAiFighter() {
        FakeFighter::pickUp = &pickUpFake;
        FakeFighter::motion = &motionFake;
        FakeFighter::attack = &attackFake;
        FakeFighter::spawn = &spawnFake;
        FakeFighter::raycast = &raycastFake;
    }
    engine::Vector3 Position() const override { return position.Load(); }
    const CharacterBodyData& Data() const override { return bodyData; }

    engine::Snapshot<engine::Vector3> position;
    CharacterBodyData bodyData;
    FakePickUp pickUpFake;
    RecordingMotion motionFake;
    FakeAttack attackFake;
    FakeSpawn spawnFake;
    FakeRaycast raycastFake;
};

/// A battle service whose context and other fighters a test sets.
class AiTestBattleService final : public NullBattleService {
public:
    IBattleContext* BattleContext() const override { return &context; }
    ICharacterEntity* PlayerFighter() const override { return player; }
    mutable Brawnex::BattleContext context;
    ICharacterEntity* player = nullptr;
};

/// A fresh engine with the game's types, the scheduler and a tickable
/// manager ticked on every physics step.
class AiBrainFixture : public engine::test::EngineFixture {
protected:
    AiBrainFixture() {
        RegisterGameTypes();
        engine::GameObject::Create("Scheduler")->AddComponent<Services::Scheduler>()->Initialize();
        tickables = std::make_shared<engine::TickableManager>();
        engine().AddHook(
            engine::EnginePhase::FixedUpdate, [t = tickables] { t->FixedUpdate(); }, 100);
    }

    FakeAiFighter& MakeFighter(const std::string& name = "Fighter") {
        return *engine::GameObject::Create(name)->AddComponent<FakeAiFighter>();
    }

    template <class TState>
    std::shared_ptr<TState> MakeState(ICharacterEntity& entity, StateJournal* journal,
                                      std::string name) {
        return std::make_shared<TState>(entity, parameters, journal, std::move(name));
    }

    /// A brain whose last task a test can join, to count worker halves.
    class TestBrain final : public AiCharacterBaseLogicComponent {
    public:
        using AiCharacterBaseLogicComponent::AiCharacterBaseLogicComponent;
        using AiCharacterBaseLogicComponent::JoinAsyncUpdate;
        ~TestBrain() override { CancelAsyncUpdate(); }
    };

    std::unique_ptr<TestBrain> MakeBrain(
        FakeAiFighter& fighter, AiCharacterBaseLogicComponent::States states,
        std::shared_ptr<AiCharacterLocationActivityState> arena = nullptr) {
        return std::make_unique<TestBrain>(
            battle, fighter, fighter, *tickables, std::move(states),
            engine::Optional<AiCharacterLocationActivityState>(std::move(arena)));
    }

    AiTestBattleService battle;
    AiInputParameters parameters;
    std::shared_ptr<engine::TickableManager> tickables;
};

}  // namespace Brawnex::Characters::test
