#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

class TweenTiming : public test::TweenTest {};

TEST_F(TweenTiming, ZeroDelayCallRunsAtTheNextTweenStepNeverInsideItsMaker) {
    std::vector<std::string> calls;
    Tween outer = Tween::DelayedCall(0.0f, [&] {
        calls.push_back("outer");
        // Made during a step: waits for the next one.
        Tween::DelayedCall(0.0f, [&] { calls.push_back("inner"); });
    });
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(outer.IsActive());
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    EXPECT_FALSE(outer.IsActive());
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TweenTiming, DelayedCallFiresOnTheFrameItsTimeIsReached) {
    int calls = 0;
    Tween::DelayedCall(1.0f, [&] { ++calls; });
    // 50 frames of 0.02f sum to a hair under 1 s and still count as 1 s.
    EXPECT_EQ(FramesUntil([&] { return calls > 0; }), 50);
    RunFrames(10);
    EXPECT_EQ(calls, 1);
}

struct ScaleCase {
    const char* what;
    bool delayedCall;  // else a 0.1 s value tween
    bool ignoreTimeScale;
    float timeScale;
    int frames;  // to finish; -1 = never
};

TEST_F(TweenTiming, ScaledAndUnscaledTimeAtSlowMotionAndFreeze) {
    const ScaleCase cases[] = {
        {"delayed call, default", true, true, 0.5f, 5},
        {"delayed call, default", true, true, 0.0f, 5},
        {"delayed call, scaled", true, false, 0.5f, 10},
        {"delayed call, scaled", true, false, 0.0f, -1},
        {"value tween, default", false, false, 0.5f, 10},
        {"value tween, default", false, false, 0.0f, -1},
        {"value tween, unscaled", false, true, 0.0f, 5},
    };
    for (const auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        float value = 0.0f;
        if (c.delayedCall) {
            if (c.ignoreTimeScale)
                Tween::DelayedCall(0.1f, [&] { done = true; });
            else
                Tween::DelayedCall(
                    0.1f, [&] { done = true; }, false);
        } else {
            Tween t = Linear(value, 1.0f, 0.1f).OnComplete([&] { done = true; });
            if (c.ignoreTimeScale) t.SetUpdate(true);
        }
        EXPECT_EQ(FramesUntil([&] { return done; }, 100), c.frames)
            << c.what << " at time scale " << c.timeScale;
        Tween::KillAll();
        RunFrames(1);
    }
}

TEST_F(TweenTiming, DefaultSpeedAndOwnTimeScaleChangedFromOnUpdate) {
    float value = 0.0f;
    Tween t = Linear(value, 1.0f, 1.0f);
    // Captured by value, as game code does: a cycle the runner breaks at death.
    t.OnUpdate([t]() mutable { t.SetTimeScale(2.0f); });
    RunFrames(1);
    EXPECT_NEAR(t.Elapsed(), 0.02f, 1e-6f);  // the new scale applies from the next step
    RunFrames(1);
    EXPECT_NEAR(t.Elapsed(), 0.06f, 1e-6f);
    EXPECT_NEAR(value, 0.06f, 1e-6f);
    Time::SetTimeScale(0.5f);
    RunFrames(1);
    EXPECT_NEAR(t.Elapsed(), 0.08f, 1e-6f);  // both scales multiply
}

TEST_F(TweenTiming, DelayRunsOnceBeforeOnStartAndItsOverflowCounts) {
    float value = 0.0f;
    int starts = 0;
    Tween t = Linear(value, 1.0f, 0.1f).SetDelay(0.05f).SetLoops(2).OnStart([&] { ++starts; });
    RunFrames(2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 0.0f);
    RunFrames(1);  // 0.06 s: started, 0.01 s into the tween
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 0.1f, 1e-4f);
    // The second repetition follows at once: the delay does not repeat.
    EXPECT_EQ(FramesUntil([&] { return !t.IsActive(); }), 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTiming, FixedTweensStepWithThePhysicsStep) {
    // 0.05 s frames give 2, then 3 physics steps of 0.02 s.
    std::vector<bool> inStep;
    Tween::DelayedCall(0.1f, [&] {
        inStep.push_back(Time::inFixedTimeStep());
    }).SetUpdate(UpdateType::Fixed, true);
    float value = 0.0f;
    Tween fixed = Linear(value, 1.0f, 1.0f).SetUpdate(UpdateType::Fixed);
    RunFrames(1, 0.05f);
    EXPECT_TRUE(inStep.empty());
    EXPECT_NEAR(fixed.Elapsed(), 0.04f, 1e-6f);
    RunFrames(1, 0.05f);
    EXPECT_EQ(inStep, (std::vector<bool>{true}));
    EXPECT_NEAR(fixed.Elapsed(), 0.1f, 1e-6f);
}

TEST_F(TweenTiming, LateTweensRunAfterNormalOnesOfTheSameFrame) {
    std::vector<std::string> order;
    Tween::DelayedCall(0.0f, [&] { order.push_back("late"); }).SetUpdate(UpdateType::Late, true);
    Tween::DelayedCall(0.0f, [&] { order.push_back("normal"); });
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"normal", "late"}));
}

}  // namespace
}  // namespace engine
