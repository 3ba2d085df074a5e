// The frame profiler on a clock of the test's own: what a stored frame holds,
// when the first one is stored, the ring of 400, the 20-frame average and the
// render span from the first camera's start to the last camera's end.

#include <gtest/gtest.h>

#include "devtools/metrics/FrameProfiler.h"
#include "devtools/metrics/RPFrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderEvents.h"
#include "tests/support/EngineFixture.h"

namespace Module::General::Analytics::Performance::test {
namespace {

class FrameProfilerTest : public engine::test::EngineFixture {
protected:
    template <class P>
    P* Make() {
        auto* p = engine::GameObject::Create("Profiler")->AddComponent<P>();
        p->SetClock([this] { return now_; });
        return p;
    }
    /// One frame in which update takes `update` seconds, then two cameras
    /// draw (the first from `render` to `render + 0.001`, the second until
    /// `render + renderSpan`), and the frame ends at `end` (seconds since
    /// the frame began).
    void Frame(double update, double render, double renderSpan, double end, float dt = kFrame) {
        const double start = now_;
        clockAtLate_ = start + update;
        engine().RunFrame(dt);  // the profiler's frame step reads `start`
        auto& events = *engine::RenderEvents::Current();
        now_ = start + render;
        events.beginCameraRendering.Invoke(nullptr);
        now_ = start + render + 0.001;
        events.endCameraRendering.Invoke(nullptr);
        events.beginCameraRendering.Invoke(nullptr);
        now_ = start + render + renderSpan;
        events.endCameraRendering.Invoke(nullptr);
        now_ = start + end;
    }
    void SetLateHook() {
        engine().AddHook(engine::EnginePhase::Update, [this] { now_ = clockAtLate_; }, 1 << 30);
    }

    double now_ = 100.0;
    double clockAtLate_ = 0.0;
};

TEST_F(FrameProfilerTest, AFrameSpansStepToStepSplitIntoUpdateRenderAndTheRest) {
    FrameProfiler* profiler = Make<FrameProfiler>();
    SetLateHook();
    Frame(0.004, 0.006, 0.005, 0.016);
    EXPECT_EQ(profiler->FrameBuffer().Count(), 0) << "the stopwatch was not running";
    Frame(0.002, 0.003, 0.004, 0.010, 0.03f);
    ASSERT_EQ(profiler->FrameBuffer().Count(), 1);
    const ProfilerFrame& f = profiler->FrameBuffer()[0];
    EXPECT_NEAR(f.UpdateTime, 0.004, 1e-9);
    EXPECT_NEAR(f.RenderTime, 0.005, 1e-9);  // first camera's start to the last's end
    EXPECT_NEAR(f.OtherTime, 0.016 - 0.004 - 0.005, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(f.FrameTime), 0.03f);  // this frame's step
    EXPECT_FLOAT_EQ(profiler->LastFrameTime(), 0.03f);
    EXPECT_FLOAT_EQ(profiler->AverageFrameTime(), 0.03f);
}

TEST_F(FrameProfilerTest, TheRingKeeps400AndTheAverageReadsTheNewest20) {
    FrameProfiler* profiler = Make<FrameProfiler>();
    SetLateHook();
    Frame(0.001, 0.002, 0.001, 0.01);
    for (int i = 1; i <= 5; ++i) Frame(0.001, 0.002, 0.001, 0.01, 0.01f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(profiler->AverageFrameTime(), 0.03f) << "over the 5 stored";
    for (int i = 6; i <= 401; ++i) Frame(0.001, 0.002, 0.001, 0.01 * i, 0.001f);
    const auto& buffer = profiler->FrameBuffer();
    ASSERT_EQ(buffer.Count(), 400);
    // 401 frames stored (spans 0.01 six times, then 0.06 to 4.00): the first is gone.
    EXPECT_NEAR(buffer[0].OtherTime + buffer[0].UpdateTime + buffer[0].RenderTime, 0.01, 1e-9);
    EXPECT_NEAR(buffer[5].OtherTime + buffer[5].UpdateTime + buffer[5].RenderTime, 0.06, 1e-9);
    EXPECT_NEAR(buffer[buffer.Count() - 1].OtherTime + buffer[buffer.Count() - 1].UpdateTime + buffer[buffer.Count() - 1].RenderTime,
                4.00, 1e-9);
    EXPECT_FLOAT_EQ(profiler->AverageFrameTime(), 0.001f);
}

TEST_F(FrameProfilerTest, ThePipelineProfilerTimesFromTheFrameStartToTheEndOfFrame) {
    RPFrameProfiler* profiler = Make<RPFrameProfiler>();
    SetLateHook();
    engine().AddHook(engine::EnginePhase::LateUpdate, [this] { now_ += 0.001; }, 1 << 30);
    // The pipeline's frame start comes in the frame, before the end of it.
    engine().AddHook(engine::EnginePhase::Tweens, [this] {
        engine::RenderEvents::Current()->beginFrameRendering.Invoke();
        now_ += 0.003;
    });
    for (int i = 0; i < 3; ++i) Frame(0.002, 0, 0, 0.01);
    ASSERT_EQ(profiler->FrameBuffer().Count(), 2);
    EXPECT_NEAR(profiler->FrameBuffer()[profiler->FrameBuffer().Count() - 1].RenderTime, 0.003, 1e-9);
    EXPECT_NEAR(profiler->FrameBuffer()[profiler->FrameBuffer().Count() - 1].UpdateTime, 0.002, 1e-9);
}

}  // namespace
}  // namespace Module::General::Analytics::Performance::test
