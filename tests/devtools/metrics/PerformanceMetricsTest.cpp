// The performance hub and its recorders: bounded queues, the frame-rate
// medians, the largest frame time of each second, the engine counters behind
// the memory and render recorders, and the hub's frame sampling.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "devtools/DevToolsTypes.h"
#include "devtools/metrics/CustomProfilerRecorder.h"
#include "devtools/metrics/FpsMetrics.h"
#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/EngineTypes.h"
#include "engine/core/Time.h"
#include "engine/profiling/ProfilerCounters.h"
#include "engine/render/Texture2D.h"
#include "library/LibraryTypes.h"
#include "library/singletons/SelfInstancingMono.h"
#include "tests/support/EngineFixture.h"

namespace Module::General::Analytics::Performance::test {
namespace {

using engine::LogLevel;

TEST(CustomPerformanceRecorder, KeepsTheNewestSamplesAndPrintsThemOldestFirst) {
    CustomPerformanceRecorder<int> fps(60, "FPS");
    EXPECT_EQ(fps.ToString(), "FPS: []");
    // One sample more than the 60 the recorder holds, so sample 1 is dropped and the front becomes
    // 2.
    for (int i = 1; i <= 61; ++i) fps.SampleValue(i);
    ASSERT_EQ(fps.size(), 60u);
    EXPECT_EQ(fps.front(), 2);
    EXPECT_EQ(fps.back(), 61);
    EXPECT_EQ(fps.CurrentValue(), 61);

    CustomPerformanceRecorder<int> named(3, "FPS");
    for (int v : {60, 59, 61}) named.SampleValue(v);
    EXPECT_EQ(named.ToString(), "FPS: [60, 59, 61]");
    // The float 2.0 prints as 2, without trailing zeros.
    CustomPerformanceRecorder<float> unnamed(3, "");
    unnamed.SampleValue(1.5f);
    unnamed.SampleValue(2.0f);
    EXPECT_EQ(unnamed.ToString(), "[1.5, 2]");
}

TEST(FpsMetrics, MediansOfTheSamplesAndOfTheWholeRun) {
    // The median of the whole run comes from a histogram of rate to frame count. It is the lowest
    // rate at which the running total reaches half of all frames, so with two frames each at 30
    // and 60 the half is 2 and 30 is the answer. An empty histogram gives 0.
    struct Case {
        std::map<int, int> histogram;
        int median;
    };
    const Case cases[] = {
        {{{30, 1}, {60, 3}}, 60},  // running totals 1, 4 against a half of 2
        {{{30, 2}, {60, 2}}, 30},  // 2 reaches the half
        {{{45, 1}}, 45},
        {{}, 0},
    };
    for (const Case& c : cases) {
        FpsMetrics metrics;
        *metrics.fpsStat = c.histogram;
        EXPECT_EQ(metrics.FpsMedianTotal(), c.median) << c.histogram.size() << " rates";
    }

    FpsMetrics metrics;
    EXPECT_EQ(metrics.FpsMedianSamples(), 0);
    // Sampled out of order on purpose: sorted they are 10, 20, 30, 40, and index 4 / 2 = 2 holds
    // 30.
    for (int v : {40, 10, 30, 20}) metrics.Fps->SampleValue(v);
    EXPECT_EQ(metrics.FpsMedianSamples(), 30);  // the upper middle of four
}

TEST(FpsMetrics, AFrameIsItsWholeRateAndAFrameOfNoTimeIsLeftOut) {
    FpsMetrics metrics;
    metrics.SampleDelta(0.016f);  // 62.5 -> 62
    metrics.SampleDelta(0.02f);   // 50
    metrics.SampleDelta(0.0f);    // time scale 0: no rate
    EXPECT_EQ(metrics.Fps->ToString(), "FPS: [62, 50]");
    // The mean of the whole rates, (62 + 50) / 2. The unrounded 62.5 would give 56.25 instead.
    EXPECT_FLOAT_EQ(metrics.AverageFPS(), 56.0f);
    EXPECT_EQ((*metrics.fpsStat)[62], 1);
    // Disabling drops both the recorder and the histogram, so code that reads either must expect
    // null. FpsMedianTotal does, and gives 0.
    metrics.SetEnabled(false);
    EXPECT_EQ(metrics.Fps, nullptr);
    EXPECT_EQ(metrics.fpsStat, nullptr);
    EXPECT_EQ(metrics.FpsMedianTotal(), 0);
}

class PerformanceHub : public engine::test::EngineFixture {
protected:
    // Registration happens in the constructor so that the types are known before Boot creates the
    // instances.
    PerformanceHub() {
        engine::RegisterEngineTypes();
        Module::General::RegisterLibraryTypes();
        Brawnex::DevMenu::RegisterDevToolsTypes();
    }
    /// The hub as the bootstrap makes it.
    PerformanceAnalytics* Boot() {
        Module::General::SelfInstancingMono::CreateInstances();
        return PerformanceAnalytics::Instance();
    }
};

TEST_F(PerformanceHub, TheBootstrapMakesOneHubThatSamplesEveryFrame) {
    PerformanceAnalytics* hub = Boot();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->GetFrameDataProvider(), nullptr);
    // Two calls must give the same provider, not a new one each time.
    EXPECT_EQ(hub->GetFrameDataProvider(), hub->GetFrameDataProvider());
    int finished = 0;
    PerformanceAnalytics::OnUpdateFinished().Subscribe([&] { ++finished; });
    RunFrames(5);
    EXPECT_EQ(finished, 5);
    EXPECT_EQ(hub->FPSMetrics()->Fps->size(), 5u);
    // The fixture's default step of 0.02 s makes 1 / 0.02 = 50 frames per second.
    EXPECT_EQ(hub->FPSMetrics()->Fps->back(), 50);
    EXPECT_EQ(hub->GetMemoryMetrics()->TotalUsedMemory->size(), 5u);
    EXPECT_GT(hub->GetMemoryMetrics()->TotalUsedMemory->back(), 0);
    EXPECT_EQ(hub->CPUMetrics()->CpuTime->size(), 5u);
    // No GPU timing here: the GPU group is not valid and keeps nothing.
    EXPECT_FALSE(hub->GPUMetrics()->IsValid());
    EXPECT_TRUE(hub->GPUMetrics()->GpuTime->empty());

    // While inactive the hub neither samples nor raises the event, so both counts stay at 5 over
    // three frames. The next active frame brings the event count to 6.
    PerformanceAnalytics::SetActive(false);
    RunFrames(3);
    EXPECT_EQ(finished, 5);
    EXPECT_EQ(hub->FPSMetrics()->Fps->size(), 5u);
    PerformanceAnalytics::SetActive(true);
    RunFrames(1);
    EXPECT_EQ(finished, 6);
}

// A second hub is added by hand and initialized directly, outside the bootstrap. The checks are
// that the clash is logged as an error and that Instance() still gives the first hub.
TEST_F(PerformanceHub, ASecondHubDestroysItself) {
    PerformanceAnalytics* hub = Boot();
    engine::GameObject* other = engine::GameObject::Create("Second");
    auto* second = other->AddComponent<PerformanceAnalytics>();
    second->Initialize();
    RunFrames(1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Singleton Module.General.Analytics.Performance."
                                                "PerformanceAnalytics already exists!"));
    EXPECT_EQ(PerformanceAnalytics::Instance(), hub);
}

TEST_F(PerformanceHub, TheLargestFrameTimeOfEachSecondOfScaledTime) {
    PerformanceAnalytics* hub = Boot();
    // A reference to the live recorder, so its size grows as the frames below run.
    const auto& max = *hub->FPSMetrics()->MaxDeltaTimes;
    RunFrames(1);  // the routine's first resumption only starts it
    RunFrames(20, 0.02f);
    RunFrames(1, 0.1f);
    // The steps so far add up to 0.4 + 0.1 + 0.8 = 1.3 s, so one second has closed. The single 0.1
    // s frame falls inside it and is its largest.
    RunFrames(40, 0.02f);  // 1.3 s since the start
    ASSERT_EQ(max.size(), 1u);
    EXPECT_FLOAT_EQ(max.back(), 0.1f);
    // The 0.3 s left over and these 0.8 s make 1.1 s, enough to close one more second. The long
    // frame belongs to the first second and must not carry over, so the new largest is 0.02.
    RunFrames(40, 0.02f);  // the timer restarted at 1, not 1 + what was left
    ASSERT_EQ(max.size(), 2u);
    EXPECT_FLOAT_EQ(max.back(), 0.02f);

    engine::Time::SetTimeScale(0.0f);
    // Four seconds of unscaled steps. At time scale 0 the timer does not advance, so no third
    // entry appears.
    RunFrames(200, 0.02f);
    EXPECT_EQ(max.size(), 2u);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PerformanceHub, RenderAndMemoryRecordersReadTheEngineCounters) {
    PerformanceAnalytics* hub = Boot();
    // Each counter gets a different value, so a recorder bound to the wrong counter shows up. They
    // are published before the frame runs because the hub samples during it.
    engine::RenderStats drawn;
    drawn.drawCalls = 12;
    drawn.vertices = 3400;
    drawn.batches = 2;
    drawn.setPassCalls = 3;
    drawn.shadowCasters = 7;
    engine::ProfilerCounters::Current()->PublishRender(drawn);
    const int64_t texturesBefore =
        engine::ProfilerCounters::Current()->Get(engine::ProfilerCategory::Memory, "Texture Count");
    // Must stay alive through the frame below to be counted. At four bytes a pixel it adds 64 * 32
    // * 4 = 8192 bytes; the checks are lower bounds because other textures may exist.
    engine::Texture2D texture(64, 32);
    RunFrames(1);
    const RenderMetrics& r = *hub->GetRenderMetrics();
    EXPECT_EQ(r.DrawCalls->back(), 12);
    EXPECT_EQ(r.Vertices->back(), 3400);
    EXPECT_EQ(r.Batches->back(), 2);
    EXPECT_EQ(r.SetPassCalls->back(), 3);
    EXPECT_EQ(r.ShadowCaster->back(), 7);
    const MemoryMetrics& m = *hub->GetMemoryMetrics();
    EXPECT_GE(m.TextureCount->back(), texturesBefore + 1);
    EXPECT_GE(m.TextureMemory->back(), 64 * 32 * 4);
    EXPECT_GE(m.TotalReservedMemory->back(), m.TotalUsedMemory->back());

    CustomProfilerRecorder direct(engine::ProfilerCategory::Render, "Draw Calls Count", 60);
    // Zero passes without a warning, while the 5 below triggers one. The value is ignored in both
    // cases.
    direct.SampleValue(0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
    direct.SampleValue(5);  // the argument is not used
    EXPECT_TRUE(log().Contains(
        LogLevel::Warning,
        "You don't need to pass the value to SampleValue() of CustomProfilerRecorder."));
    // Both samples hold the published draw call count of 12, not the 0 and 5 passed in.
    EXPECT_EQ(direct.ToString(), "Draw Calls Count: [12, 12]");
}

TEST_F(PerformanceHub, TheReportListsEveryRecorderThenTheFrameRates) {
    PerformanceAnalytics* hub = Boot();
    RunFrames(2);
    const std::string report = hub->CollectAllAvailableData();
    std::vector<std::string> heads;
    size_t from = 0;
    // Cuts the report into lines and keeps the text before the first colon of each. The assertion
    // requires a newline after the last line too; without it, npos + 1 would wrap to 0 and the
    // loop would start over.
    while (from < report.size()) {
        const size_t end = report.find('\n', from);
        ASSERT_NE(end, std::string::npos) << "every line ends";
        const std::string line = report.substr(from, end - from);
        heads.push_back(line.substr(0, line.find(':')));
        from = end + 1;
    }
    // The order is part of the check: memory, render, GPU, CPU and frame-rate recorders, then the
    // three computed rates. GPU Time is listed even though its recorder keeps nothing here.
    const std::vector<std::string> expected = {
        "Texture Count", "Texture Memory", "GC Reserved Memory", "GC Used Memory",
        "Total Reserved Memory", "Total Used Memory", "Static Batches Count", "Vertices Count",
        "Draw Calls Count", "Shadow Casters Count", "SetPass Calls Count", "GPU Time",
        "CPU Time", "FPS", "Max Delta Times", "AverageFPS", "FpsMedianSamples", "FpsMedianTotal"};
    EXPECT_EQ(heads, expected);
    EXPECT_NE(report.find("FPS: [50, 50]\n"), std::string::npos) << report;
    // Both frames ran at 50, so the histogram is 50 with a count of 2, and the half of 1 is
    // reached there.
    EXPECT_NE(report.find("FpsMedianTotal: 50\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace Module::General::Analytics::Performance::test
