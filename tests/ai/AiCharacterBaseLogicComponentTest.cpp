// The AI brain: state registration, the start poll, the two halves of a step
// (the worker half on a worker thread within the physics step, the rest on the
// main thread), the stop of a dead or blocked fighter, immediate and deferred
// switches, main-thread work before the physics step that runs the queued
// worker half first, and a tear-down that never leaves a task running.

#include "ai/AiCharacterBaseLogicComponent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "ai/states/AiEventSubscription.h"
#include "engine/core/Event.h"
#include "tests/support/ai/AiTestSupport.h"

namespace Brawnex::Characters::test {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Lines = std::vector<std::string>;

class AiBrain : public AiBrainFixture {
protected:
    AiBrain() : fighter(MakeFighter()) {
        a = MakeState<StateA>(fighter, &journal, "A");
        b = MakeState<StateB>(fighter, &journal, "B");
        c = MakeState<StateC>(fighter, &journal, "C");
        arena = MakeState<ArenaState>(fighter, &journal, "Arena");
        brain = MakeBrain(fighter, {a, b, c}, arena);
    }
    ~AiBrain() override {
        if (brain) brain->DeInitialize();
    }

    /// Runs physics steps, joins the last worker half and returns what the
    /// states journalled meanwhile.
    Lines Steps(int count) {
        journal.Clear();
        RunFrames(count);
        if (brain) brain->JoinAsyncUpdate();
        return journal.Lines();
    }

    /// Runs `fn` in every physics step between the start of the brains'
    /// tasks and the wait for them.
    void WhileTheTasksRun(std::function<void()> fn) {
        engine().AddHook(
            engine::EnginePhase::PhysicsSimulate, std::move(fn),
            (AiCharacterBaseLogicComponent::kAsyncLaunchOrder +
             AiCharacterBaseLogicComponent::kAsyncJoinOrder) / 2);
    }

    /// A's worker half takes 30 ms, then journals "AsyncDone" and runs `then`;
    /// `asyncStarted` is set as it begins.
    void SlowWorkerHalfOfA(ScriptedState::Hook then = nullptr) {
        a->onAsync = [this, then](ScriptedState& s) {
            asyncStarted = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            s.journal->Add("AsyncDone");
            if (then) then(s);
        };
    }

    FakeAiFighter& fighter;
    std::atomic<bool> asyncStarted{false};
    StateJournal journal;
    std::shared_ptr<StateA> a;
    std::shared_ptr<StateB> b;
    std::shared_ptr<StateC> c;
    std::shared_ptr<ArenaState> arena;
    std::unique_ptr<TestBrain> brain;
};

TEST_F(AiBrain, RegistersItsStatesInOrderWithTheArenaStateLastUnderItsBaseType) {
    const auto& registered = brain->RegisteredStates();
    ASSERT_EQ(registered.size(), 4u);
    EXPECT_EQ(registered[0].first, std::type_index(typeid(StateA)));
    EXPECT_EQ(registered[2].first, std::type_index(typeid(StateC)));
    EXPECT_EQ(registered[3].first, std::type_index(typeid(AiCharacterLocationActivityState)));
    EXPECT_EQ(brain->CurrentState(), a.get());
    EXPECT_EQ(brain->GetStateInstance<StateB>(), b.get());
    // The arena's subclass answers to the base type, and each state has the brain.
    EXPECT_EQ(brain->GetStateInstance<AiCharacterLocationActivityState>(), arena.get());
    EXPECT_EQ(&arena->Machine(), brain.get());
    EXPECT_EQ(tickables->FixedCount(), 1u);  // ticking from construction

    brain->Initialize();
    EXPECT_EQ(journal.Lines(), (Lines{"Init:A", "Init:B", "Init:C", "Init:Arena"}));
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

TEST_F(AiBrain, AnNpcBrainSetsItselfUpOnTheArenaStateButNeverRegistersIt) {
    brain->DeInitialize();
    brain.reset();
    FakeAiFighter& npc = MakeFighter("Npc");
    npc.type = CharacterType::Npc;
    auto npcArena = MakeState<ArenaState>(npc, nullptr, "Arena");
    brain = MakeBrain(npc, {MakeState<StateA>(npc, nullptr, "A")}, npcArena);
    EXPECT_EQ(brain->RegisteredStates().size(), 1u);
    EXPECT_EQ(&npcArena->Machine(), brain.get());
    EXPECT_EQ(brain->GetStateInstance<AiCharacterLocationActivityState>(), nullptr);
    EXPECT_TRUE(log().Contains(
        LogLevel::Error,
        "AiCharacterBaseLogicComponent.GetStateInstance: state AiCharacterLocationActivityState "
        "is not registered"));
}

TEST_F(AiBrain, TheCurrentStateBeginsOnceEveryFighterHasJoinedAndItsHalvesRunBefore) {
    battle.context.SetPlayersCount(3);
    FakeAiFighter& other = MakeFighter("Other");
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(&other));
    brain->Initialize();
    // 1 other + the player < 3: the halves run, the state has not begun.
    EXPECT_EQ(Steps(2), (Lines{"Sync:A", "Sync:A"}));
    EXPECT_EQ(a->asyncCount.load(), 2);

    FakeAiFighter& third = MakeFighter("Third");
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(&third));
    const Lines lines = Steps(3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Begin:A"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sync:A"), 3);
    EXPECT_EQ(Steps(3).size(), 3u);  // the poll is gone: no second begin
}

TEST_F(AiBrain, TheWorkerHalfRunsOnAWorkerAndTheDirectionsComeFromTheSyncHalf) {
    // A step's task is queued at its end, runs in the physics step before the
    // simulation and is done when the step is: the next step's sync half sees
    // exactly the worker halves of the steps before.
    int step = 0;
    bool joined = true;
    a->onSync = [&](ScriptedState& s) {
        ++step;
        joined = joined && s.asyncCount.load() == step - 1;
        s.SetMoveDirection({0, 0, 1});
        s.SetRotationDirection({1, 0, 0});
    };
    // Longer than a half that runs at its launch.
    a->onAsync = [](ScriptedState&) {
        std::this_thread::sleep_for(std::chrono::duration<double>(
            4 * AiCharacterBaseLogicComponent::kInlineTaskSeconds));
    };
    // Each task is left to a worker before the wait could run it on the main
    // thread.
    WhileTheTasksRun([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (a->asyncCount.load() < step && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    });
    for (int i = 1; i <= 3; ++i) {
        RunFrames(1);
        ASSERT_EQ(a->asyncCount.load(), i);
        EXPECT_NE(a->asyncThread.load(), std::this_thread::get_id());
    }
    brain->JoinAsyncUpdate();
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(joined);
    EXPECT_EQ(brain->MoveDirection(), Vector3(0, 0, 1));
    EXPECT_EQ(brain->RotationDirection(), Vector3(1, 0, 0));
    // The base logic walks with them.
    ASSERT_FALSE(fighter.motionFake.moves.empty());
    EXPECT_EQ(fighter.motionFake.moves.back(), Vector3(0, 0, 1));
    ASSERT_FALSE(fighter.motionFake.rotations.empty());
    EXPECT_EQ(fighter.motionFake.rotations.back(), Vector3(1, 0, 0));
}

TEST_F(AiBrain, AShortWorkerHalfRunsOnTheMainThreadAtItsLaunchAndALongOneGoesBackToAWorker) {
    std::atomic<bool> slow{false};
    a->onAsync = [&](ScriptedState&) {
        if (slow.load())
            std::this_thread::sleep_for(std::chrono::duration<double>(
                4 * AiCharacterBaseLogicComponent::kInlineTaskSeconds));
    };
    // Between the launch and the join: a task on the pool is left to a
    // worker before the join could run it on the main thread.
    int frame = 0;
    WhileTheTasksRun([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (a->asyncCount.load() < frame && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    });
    const auto step = [&] {
        ++frame;
        RunFrames(1);
        return a->asyncThread.load() == std::this_thread::get_id();
    };
    // The first goes to a worker (its cost is not known yet); then short ones
    // run at their launch.
    EXPECT_FALSE(step());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(step()) << i;
    slow = true;
    EXPECT_TRUE(step());  // the last one was short
    EXPECT_FALSE(step());
    EXPECT_EQ(a->asyncCount.load(), frame);
}

TEST_F(AiBrain, ADeadOrBlockedFighterStopsButKeepsItsRotation) {
    a->onSync = [](ScriptedState& s) {
        s.SetMoveDirection({0, 0, 1});
        s.SetRotationDirection({1, 0, 0});
    };
    struct Case {
        const char* name;
        std::function<void(FakeAiFighter&, AiCharacterBaseLogicComponent&, bool)> stop;
    };
    const Case cases[] = {
        {"dead",
         [](FakeAiFighter& f, AiCharacterBaseLogicComponent&, bool on) { f.live.alive = !on; }},
        {"blocked", [](FakeAiFighter&, AiCharacterBaseLogicComponent& b,
                       bool on) { b.SetIsControlBlocked(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Steps(1);
        c.stop(fighter, *brain, true);
        const int async = a->asyncCount.load();
        EXPECT_TRUE(Steps(3).empty());  // no halves, no task
        EXPECT_EQ(a->asyncCount.load(), async);
        EXPECT_EQ(brain->MoveDirection(), Vector3::zero());
        EXPECT_EQ(brain->RotationDirection(), Vector3(1, 0, 0));
        c.stop(fighter, *brain, false);
    }
}

TEST_F(AiBrain, SwitchingToTheCurrentStateRestartsIt) {
    a->onSync = [](ScriptedState& s) { s.Machine().SwitchState<StateA>(); };
    EXPECT_EQ(Steps(1), (Lines{"Sync:A", "End:A", "Begin:A"}));
    EXPECT_EQ(brain->CurrentState(), a.get());
}

TEST_F(AiBrain, OfTwoDeferredRequestsOfOneStepOnlyTheLaterIsApplied) {
    a->onSync = [](ScriptedState& s) {
        s.Machine().SwitchStateAsync<StateB>();
        s.Machine().SwitchStateAsync<StateC>();
    };
    EXPECT_EQ(Steps(1), (Lines{"Sync:A", "End:A", "Begin:C"}));
    EXPECT_EQ(brain->CurrentState(), c.get());
}

TEST_F(AiBrain, AWorkerRequestIsAppliedOnTheMainThreadAtTheNextStep) {
    // The worker asks twice, with SwitchState too: both are deferred and the
    // later one wins, at the next step, whenever the task finished.
    a->onAsync = [](ScriptedState& s) {
        s.Machine().SwitchState<StateB>();
        s.Machine().SwitchStateAsync<StateC>();
    };
    Steps(1);
    EXPECT_EQ(brain->CurrentState(), a.get());
    EXPECT_EQ(journal.Count("Begin:C"), 0);
    const Lines lines = Steps(1);
    EXPECT_EQ(brain->CurrentState(), c.get());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Begin:C"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Begin:B"), 0);
    EXPECT_EQ(c->beginThread, std::this_thread::get_id());
}

TEST_F(AiBrain, ARequestOfTheSyncHalfComesAfterTheWorkerRequestOfTheStepBefore) {
    a->onAsync = [](ScriptedState& s) { s.Machine().SwitchStateAsync<StateB>(); };
    Steps(1);
    a->onAsync = nullptr;
    a->onSync = [](ScriptedState& s) { s.Machine().SwitchStateAsync<StateC>(); };
    Steps(1);
    EXPECT_EQ(brain->CurrentState(), c.get());
    EXPECT_EQ(journal.Count("Begin:B"), 0);
}

TEST_F(AiBrain, AWorkerRequestOfAStateThatHasEndedSinceIsDropped) {
    // A's worker half decides for A while A's sync half already leaves for B.
    a->onAsync = [](ScriptedState& s) { s.Machine().SwitchStateAsync<StateC>(); };
    a->onSync = [](ScriptedState& s) { s.Machine().SwitchState<StateB>(); };
    Steps(2);
    EXPECT_EQ(brain->CurrentState(), b.get());
    EXPECT_EQ(journal.Count("Begin:C"), 0);
}

TEST_F(AiBrain, MainThreadWorkBeforeThePhysicsStepRunsTheQueuedWorkerHalfFirst) {
    // A state's event handler or a switch after the brain's step and before
    // the physics step (an other fighter's step) never overtakes the worker
    // half queued by that step, and the half's request is still kept or
    // dropped at the next step's join.
    SlowWorkerHalfOfA([](ScriptedState& s) { s.Machine().SwitchStateAsync<StateC>(); });
    engine::Event<int> hit;
    AiEventSubscription<int> handler;
    handler.Attach(hit, brain.get(), [&](int) { journal.Add("Handler"); });
    const auto startTask = [&] {
        brain->FixedTick();  // the brain's step alone: its task is queued
        EXPECT_FALSE(asyncStarted);
        journal.Clear();
    };

    startTask();
    hit.Invoke(1);
    EXPECT_EQ(journal.Lines(), (Lines{"AsyncDone", "Handler"}));
    Steps(1);  // A is still current: its request holds
    EXPECT_EQ(brain->CurrentState(), c.get());

    brain->SwitchState<StateA>();
    asyncStarted = false;
    startTask();
    brain->SwitchState<StateB>();
    EXPECT_EQ(journal.Lines(), (Lines{"AsyncDone", "End:A", "Begin:B"}));
    Steps(1);  // decided for A, which has ended
    EXPECT_EQ(brain->CurrentState(), b.get());

    // Raised beside the running task (a worker's or the physics step's own
    // work), the handler still waits for it.
    journal.Clear();
    asyncStarted = false;
    brain->SwitchState<StateA>();
    WhileTheTasksRun([&] {
        if (brain->CurrentState() != a.get()) return;
        while (!asyncStarted) std::this_thread::yield();
        hit.Invoke(2);
    });
    RunFrames(1);
    const Lines lines = journal.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"AsyncDone", "Handler"}));
    handler.Detach();
}

TEST_F(AiBrain, AnUnregisteredStateIsLoggedAndTheSwitchSkipped) {
    a->onSync = [](ScriptedState& s) { s.Machine().SwitchState<UnknownState>(); };
    Steps(1);
    EXPECT_EQ(brain->CurrentState(), a.get());
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(brain->GetStateInstance<UnknownState>(), nullptr);
}

TEST_F(AiBrain, AWorkerHalfThatThrowsIsLoggedAndTheNextStepRunsAgain) {
    a->onAsync = [](ScriptedState& s) {
        const int n = s.asyncCount.load();
        if (n == 1) throw std::runtime_error("the worker half broke");
        if (n == 4) throw std::runtime_error("the queued half broke");
    };
    Steps(3);
    EXPECT_EQ(a->asyncCount.load(), 3);
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "the worker half broke"));
    // Run in place by the join, it is logged the same and the step goes on.
    brain->FixedTick();
    a->onSync = [](ScriptedState& s) { s.journal->Add("SyncAfterThrow"); };
    brain->FixedTick();
    EXPECT_EQ(a->asyncCount.load(), 4);
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "the queued half broke"));
    EXPECT_EQ(journal.Count("SyncAfterThrow"), 1);
}

TEST_F(AiBrain, DeInitializeWaitsForTheRunningTaskBeforeTheStatesGo) {
    SlowWorkerHalfOfA();
    battle.context.SetPlayersCount(3);  // no start: its wait would end the task first
    brain->Initialize();
    WhileTheTasksRun([&] {
        if (!brain || tickables->FixedCount() == 0) return;
        while (!asyncStarted) std::this_thread::yield();
        journal.Clear();
        brain->DeInitialize();
    });
    RunFrames(1);
    EXPECT_EQ(journal.Lines(),
              (Lines{"AsyncDone", "Deinit:A", "Deinit:B", "Deinit:C", "Deinit:Arena"}));
    EXPECT_EQ(tickables->FixedCount(), 0u);
    // Neither the tick nor the start poll reaches it any more.
    battle.context.SetPlayersCount(1);
    EXPECT_TRUE(Steps(3).empty());
    brain.reset();
    RunFrames(2);
}

TEST_F(AiBrain, ATaskStillQueuedIsDroppedWithItsBrain) {
    // De-initialised or destroyed between its step and the physics step, the
    // brain's queued worker half never runs, and its hooks leave the engine.
    brain->FixedTick();
    brain->DeInitialize();
    RunFrames(2);
    EXPECT_EQ(a->asyncCount.load(), 0);

    brain = MakeBrain(fighter, {a, b, c}, arena);
    brain->FixedTick();
    brain.reset();
    RunFrames(2);
    EXPECT_EQ(a->asyncCount.load(), 0);
}

}  // namespace
}  // namespace Brawnex::Characters::test
