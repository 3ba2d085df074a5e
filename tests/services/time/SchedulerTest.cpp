/*
 * Drives the static Scheduler, ConditionalRuntimeEvent and SlowUpdateProc step by step and counts
 * the calls they make. The fixture puts a Scheduler component in place before each of its tests,
 * because the tests reach it through static functions. Tasks point at objects on the test's stack,
 * and RunFrames advances them by frames of 0.02 s, so the expected counts depend on exact frame
 * numbers. SlowUpdateProc needs no engine: its test feeds it steps by hand.
 */
#include "services/time/Scheduler.h"

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "services/time/ConditionalRuntimeEvent.h"
#include "services/time/SlowUpdateProc.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Services {
namespace {

struct Target {
    int a = 0, b = 0;
    void A() { ++a; }
    void B() { ++b; }
};

class ServicesScheduler : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        RegisterGameTypes();
        engine::GameObject::Create("Scheduler")->AddComponent<Scheduler>()->Initialize();
    }
};

TEST_F(ServicesScheduler, SchedulingTheSameCallTwiceResetsOneTask) {
    Target t;
    Scheduler::ScheduleMethod(&t, &Target::A, 1.0f, false);
    // The second call replaces the interval of 1 s with 0.1 s. Six frames are enough for the new
    // one, while the old one would need about fifty.
    Scheduler::ScheduleMethod(&t, &Target::A, 0.1f, false);
    EXPECT_EQ(log().Texts(engine::LogLevel::Info).size(), 1u);
    RunFrames(6);  // just over 0.1 s
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(Scheduler::Lists()->schedulers.size(), 1u);
    // Unlike ScheduleMethod, this does not merge equal calls. The second frame would push the
    // count past 2 if either of them repeated.
    Scheduler::CallMethodWithDelay(&t, &Target::B, 0, false);
    Scheduler::CallMethodWithDelay(&t, &Target::B, 0, false);
    RunFrames(2);
    EXPECT_EQ(t.b, 2);  // two independent one-shots, each once
}

TEST_F(ServicesScheduler, RemovalDuringAPassTakesEffectNextUpdate) {
    struct Pair {
        int aCalls = 0, bCalls = 0;
        void A() {
            ++aCalls;
            Scheduler::UnscheduleMethod(this, &Pair::B);
        }
        void B() { ++bCalls; }
    } p;
    // A is scheduled first so that it runs before B in the same pass. Interval 0 means one call
    // per frame.
    Scheduler::ScheduleMethod(&p, &Pair::A, 0.0f, false);
    Scheduler::ScheduleMethod(&p, &Pair::B, 0.0f, false);
    RunFrames(3);
    EXPECT_EQ(p.aCalls, 3);
    EXPECT_EQ(p.bCalls, 1);  // still stepped in the frame A unscheduled it
}

TEST_F(ServicesScheduler, TimeScaleZeroPausesScaledTasksButNotUnscaledOnes) {
    Target t;
    Scheduler::CallMethodWithDelay(&t, &Target::A, 0.5f, false);
    Scheduler::CallMethodWithDelay(&t, &Target::B, 0.5f, true);
    engine::Time::SetTimeScale(0.0f);
    // 40 frames are 0.8 s of unscaled time, past the 0.5 s delay, while scaled time adds nothing.
    RunFrames(40);
    EXPECT_EQ(t.a, 0);
    EXPECT_EQ(t.b, 1);
    engine::Time::SetTimeScale(1.0f);
    // 25 frames give just the 0.5 s the scaled task still needs in full.
    RunFrames(25);
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(t.b, 1);
}

TEST_F(ServicesScheduler, PausedTaskKeepsItsTimeAndRemainingTimeIsClamped) {
    Target t;
    auto task = Scheduler::CallMethodWithDelay(&t, &Target::A, 0.1f, false);
    RunFrames(3);  // 0.06 s: joined on the first update, then 0.04 s accumulated... still due later
    Scheduler::PauseMethod(&t, &Target::A);
    const float elapsed = task->Elapsed;
    RunFrames(10);
    // Exact equality is meant: a paused task may not gain even a fraction of a frame.
    EXPECT_EQ(task->Elapsed, elapsed);
    EXPECT_GE(task->GetRemainingTime(), 0.0f);
    EXPECT_LE(task->GetRemainingTime(), task->Interval);
    Scheduler::UnpauseMethod(&t, &Target::A);
    // Three more frames take the 0.04 s kept over the pause to the 0.1 s interval.
    RunFrames(3);
    EXPECT_EQ(t.a, 1);
    // 0.1 - 5 would be negative, so the result must be held at 0.
    task->Elapsed = 5;
    EXPECT_EQ(task->GetRemainingTime(), 0.0f);
}

TEST_F(ServicesScheduler, PauseAndResumeReachTheListeners) {
    int paused = 0, resumed = 0;
    Scheduler::OnApplicationPaused().Subscribe([&] { ++paused; });
    Scheduler::OnApplicationUnpaused().Subscribe([&] { ++resumed; });
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(ServicesScheduler, ConditionalEventFiresOnceOnTheNextUpdate) {
    int fired = 0;
    ConditionalRuntimeEvent ev;
    // The condition is already true, yet Setup itself must not fire the event.
    ev.Setup([] { return true; }, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    RunFrames(4);
    EXPECT_EQ(fired, 1);
}

TEST(ServicesSlowUpdateProc, FiresOnTheFirstTickThenEveryPeriod) {
    std::vector<int> ticks;
    int tick = 0;
    SlowUpdateProc proc([&] { ticks.push_back(tick); }, 30.0f);
    // The callback reads `tick` by reference, so the loop variable lives outside the loop; it is
    // 62 when the loop ends.
    for (tick = 1; tick <= 61; ++tick) proc.ProceedOnFixedUpdate(1.0f);
    EXPECT_EQ(ticks, (std::vector<int>{1, 31, 61}));
    ticks.clear();
    // The forced tick moves the schedule: counted from 61 the next call would come at 91, but it
    // comes at 92.
    proc.CallTick(true);  // at tick 62 (now)
    for (; tick <= 100; ++tick) proc.ProceedOnFixedUpdate(1.0f);
    EXPECT_EQ(ticks, (std::vector<int>{62, 92}));
}

}  // namespace
}  // namespace Brawnex::Services
