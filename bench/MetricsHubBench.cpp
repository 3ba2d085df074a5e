// The performance hub's cost per frame, in a build with the developer tools:
// a six-fighter Factory match (the game scene's services, the arena, six
// fighters, the brains' tasks on the worker pool) whose bootstrap makes the
// hub as the game's does, stepped in alternating blocks of kBlock frames with
// the hub on (sampling every counter and recorder, the frame profiler
// timing the frame, OnUpdateFinished raised) and switched off, so the
// machine's load and the match's course weigh on both alike.
//
//   BM_MatchFrameWithHub/6   on_us and off_us per frame, their ratio (the goal
//                            is at most 1.02) and cpu_ratio on the stepping
//                            thread's CPU clock; hub_us, the difference
//   BM_BareFrameHub          an empty engine frame with the hub against one
//                            without it: the hub's own cost in µs, and the
//                            samplings in each block of 1000 frames
//
//   cmake -B build/bench-dev -DCMAKE_BUILD_TYPE=Release -DBRAWLER_DEVTOOLS=ON -DBRAWLER_TESTS=OFF
//   cmake --build build/bench-dev --target MetricsHubBench
//   build/bench-dev/bench/MetricsHubBench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/MatchRun.h"
#include "bench/BenchMatch.h"
#include "bench/StepClock.h"
#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/singletons/SelfInstancingMono.h"

namespace {

using Module::General::Analytics::Performance::PerformanceAnalytics;

constexpr int kBlock = 50;     // frames per block
constexpr int kBlocks = 10;    // blocks of each kind per repetition
constexpr float kStep = Brawnex::App::kMatchFrameTime;
const std::filesystem::path kSource = BRAWLER_SOURCE_DIR;

/// A begun six-fighter Factory match, with the bootstrap's hub.
class Match {
public:
    Match() : match_(kSource, 6) {}
    bool Ok(benchmark::State& state) {
        if (!match_.Ok(state)) return false;
        if (PerformanceAnalytics::Instance()) return true;
        state.SkipWithError("the bootstrap made no performance hub");
        return false;
    }
    bench::StepCost Time(bool hub) {
        PerformanceAnalytics::SetActive(hub);
        return match_.Time(kBlock);
    }

private:
    bench::BenchMatch match_;
};

void BM_MatchFrameWithHub(benchmark::State& state) {
    bench::StepCost on, off;
    for (auto _ : state) {
        Match match;
        if (!match.Ok(state)) return;
        match.Time(true);  // warm: the recorders fill, the pools grow
        for (int block = 0; block < kBlocks; ++block) {
            // Either order in turn, so neither always follows the other.
            if (block % 2 == 0) {
                on += match.Time(true);
                off += match.Time(false);
            } else {
                off += match.Time(false);
                on += match.Time(true);
            }
        }
    }
    const double n = static_cast<double>(state.iterations()) * kBlocks;
    state.counters["on_us"] = on.wall / n * 1e6;
    state.counters["off_us"] = off.wall / n * 1e6;
    state.counters["hub_us"] = (on.wall - off.wall) / n * 1e6;
    state.counters["ratio"] = on.wall / off.wall;
    state.counters["cpu_ratio"] = on.cpu / off.cpu;
}

void BM_BareFrameHub(benchmark::State& state) {
    engine::Debug::ClearSinks();
    engine::DataPath::SetRoot(kSource / "data");
    engine::PlayerPrefs::UseStore(nullptr);
    bench::StepCost on, off;
    {
        engine::Engine engine;
        Brawnex::RegisterGameTypes();
        Module::General::SelfInstancingMono::CreateInstances();
        const auto frames = [&](bool hub) {
            PerformanceAnalytics::SetActive(hub);
            return bench::TimeSteps(1000, [&] {
                engine.RunFrame(kStep);
                return true;
            });
        };
        frames(true);
        // Counts the hub's samplings, to show that "off" samples nothing.
        int sampled = 0;
        PerformanceAnalytics::OnUpdateFinished().Subscribe([&] { ++sampled; });
        int sampledOn = 0, sampledOff = 0;
        for (auto _ : state) {
            int before = sampled;
            on += frames(true);
            sampledOn += sampled - before;
            before = sampled;
            off += frames(false);
            sampledOff += sampled - before;
        }
        state.counters["samplings_on"] = sampledOn / static_cast<double>(state.iterations());
        state.counters["samplings_off"] = sampledOff / static_cast<double>(state.iterations());
    }
    engine::Debug::ResetSinks();
    const double n = static_cast<double>(state.iterations());
    state.counters["on_us"] = on.wall / n * 1e6;
    state.counters["off_us"] = off.wall / n * 1e6;
    state.counters["hub_us"] = (on.wall - off.wall) / n * 1e6;
}

BENCHMARK(BM_MatchFrameWithHub)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFrameHub)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
