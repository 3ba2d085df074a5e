#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct StepCase {
    float frameTime;
    float timeScale;
    int frames;
    int expectedSteps;
};

TEST(CoreEngineLoop, PhysicsStepCountFollowsScaledTime) {
    const StepCase cases[] = {
        {0.02f, 1.0f, 50, 50},         // one step a frame
        {1.0f / 60.0f, 1.0f, 60, 50},  // 1 s at 60 fps
        {0.05f, 1.0f, 10, 25},         // 2.5 steps a frame
        {0.02f, 0.5f, 10, 5},          // slow motion
        {0.02f, 0.0f, 100, 0},         // frozen
        {0.02f, 2.0f, 10, 20},         // fast forward
        {1.0f, 1.0f, 3, 50},           // frames clamped to 1/3 s
        {0.0f, 1.0f, 10, 0},           // zero-length frames
    };
    ScopedLogCapture quiet;
    for (const auto& c : cases) {
        Engine engine;
        Time::SetTimeScale(c.timeScale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += engine.RunFrame(c.frameTime);
        EXPECT_EQ(steps, c.expectedSteps) << "frame " << c.frameTime << " scale " << c.timeScale;
        EXPECT_EQ(Time::frameCount(), c.frames);
        EXPECT_NEAR(Time::unscaledTime(), c.frameTime * c.frames, 1e-4);
    }
}

class CoreEngineLoopPhases : public test::EngineFixture {};

TEST_F(CoreEngineLoopPhases, PhasesRunInOrderAndSeeTheirClock) {
    std::vector<std::string> calls;
    engine().AddHook(EnginePhase::Cleanup, [&] { calls.push_back("cleanup"); });
    engine().AddHook(EnginePhase::LateUpdate, [&] { calls.push_back("late"); });
    engine().AddHook(EnginePhase::Update,
                     [&] { calls.push_back("update dt=" + std::to_string(Time::deltaTime())); });
    engine().AddHook(EnginePhase::FixedUpdate, [&] {
        calls.push_back("fixed dt=" + std::to_string(Time::deltaTime()) +
                        (Time::inFixedTimeStep() ? " in-step" : ""));
    });
    engine().AddHook(
        EnginePhase::Update, [&] { calls.push_back("update early"); }, -1);
    engine().RunFrame(0.04f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"fixed dt=0.020000 in-step", "fixed dt=0.020000 in-step",
                                        "update early", "update dt=0.040000", "late", "cleanup"}));
}

TEST_F(CoreEngineLoopPhases, ThrowingHookIsLoggedAndTheLoopGoesOn) {
    int after = 0;
    auto h = engine().AddHook(EnginePhase::Update, [] { throw std::runtime_error("boom"); });
    engine().AddHook(EnginePhase::Update, [&] { ++after; });
    RunFrames(2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(log().Texts(LogLevel::Exception), (std::vector<std::string>{"boom", "boom"}));
    engine().RemoveHook(h);
    RunFrames(1);
    EXPECT_EQ(log().Count(LogLevel::Exception), 2u);
}

TEST_F(CoreEngineLoopPhases, TimeSettersRefuseBadValues) {
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
}

// What a worker task sees of the clock: the values of one moment, as the
// main thread had them at the latest step or frame.
TEST_F(CoreEngineLoopPhases, WorkersReadTheClockWholeFromTheLatestStep) {
    std::vector<TimeSnapshot> inSteps;
    engine().AddHook(EnginePhase::FixedUpdate, [&] { inSteps.push_back(Time::Snapshot()); });
    engine().RunFrame(0.02f);
    Time::SetTimeScale(0.5f);
    engine().RunFrame(0.04f);
    ASSERT_EQ(inSteps.size(), 2u);
    EXPECT_FLOAT_EQ(inSteps[1].time, Time::fixedTime());  // the step's own time
    EXPECT_FLOAT_EQ(inSteps[1].timeScale, 0.5f);
    EXPECT_EQ(inSteps[1].frameCount, 1);
    const TimeSnapshot frame = Time::Snapshot();
    EXPECT_FLOAT_EQ(frame.time, Time::time());
    EXPECT_FLOAT_EQ(frame.unscaledTime, 0.06f);
    EXPECT_EQ(frame.frameCount, 2);

    // One step per frame at scale 1 from here: in every snapshot the time is
    // the fixed time, unscaled time is one frame ahead (the slow frame), and
    // the frame count is the step's or, taken inside a step, the one before.
    Time::SetTimeScale(1.0f);
    engine().RunFrame(0.02f);
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0}, mixed{0};
    std::thread worker([&] {
        while (!stop.load()) {
            const TimeSnapshot t = Time::Snapshot();
            const auto ticks = [](float seconds) { return std::lround(seconds / 0.02f); };
            const long fixed = ticks(t.fixedTime);
            if (ticks(t.time) != fixed || ticks(t.unscaledTime) != fixed + 1 ||
                fixed - t.frameCount < 0 || fixed - t.frameCount > 1 || t.timeScale != 1.0f)
                mixed.fetch_add(1);
            reads.fetch_add(1);
        }
    });
    for (int i = 0; i < 20000; ++i) engine().RunFrame(0.02f);
    stop = true;
    worker.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(mixed.load(), 0);
}

}  // namespace
}  // namespace engine
