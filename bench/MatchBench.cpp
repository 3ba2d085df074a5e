// A six-fighter match against bare physics: the whole game in one arena (the
// game scene's services, the Factory arena with its traps and mechanisms, six
// fighters built by its spawner, the player's under a brain, the brains'
// tasks on the worker pool) against six engine-layer ragdolls of the same
// size on a floor (bench/RagdollBaseline.h). One physics step per frame of
// 0.02 s; the match is timed from the battle's begin, fresh for every
// repetition, its start-up left out.
//
//   BM_Ragdolls/6          the baseline alone
//   BM_Match/6             the match alone: steps_per_s and realtime_x (game
//                          seconds per wall-clock second)
//   BM_MatchVsRagdolls/6   both timed in turn, kSteps steps each per
//                          repetition, so the machine's load weighs on both
//                          alike: ragdoll_us and match_us per step, their
//                          ratio (the goal is at most 1.3) and each one's
//                          realtime_x; cpu_ratio, the ratio on the stepping
//                          thread's CPU clock (the brains' worker tasks are
//                          not in it), which a loaded machine sways less
//
//   build/release/bench/MatchBench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/MatchRun.h"
#include "bench/RagdollBaseline.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr int kSteps = 1000;
constexpr float kStep = Brawnex::App::kMatchFrameTime;
const std::filesystem::path kSource = BRAWLER_SOURCE_DIR;

/// A begun match on a fresh engine and store; its battle is under way.
class Match {
public:
    explicit Match(int fighters) {
        engine::Debug::ClearSinks();
        engine::DataPath::SetRoot(kSource / "data");
        engine::PlayerPrefs::UseStore(nullptr);
        engine_ = std::make_unique<engine::Engine>();
        Brawnex::App::Bootstrap();
        run_ = std::make_unique<Brawnex::App::MatchRun>();
        Brawnex::App::MatchOptions options;
        options.arena = "Factory";
        options.fighters = fighters;
        ok_ = run_->Start(options, error_);
    }
    ~Match() {
        run_.reset();
        engine_.reset();
        engine::PlayerPrefs::UseStore(nullptr);
        engine::Debug::ResetSinks();
    }
    bool Ok(benchmark::State& state) {
        if (!ok_) state.SkipWithError(("the match did not start: " + error_).c_str());
        return ok_;
    }
    /// Seconds per step over `steps` steps (fewer if the battle ends).
    bench::StepCost Time(int steps) {
        return bench::TimeSteps(steps, [this] { return run_->Step(); });
    }
    bool Step() { return run_->Step(); }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Brawnex::App::MatchRun> run_;
    bool ok_ = false;
    std::string error_;
};

void BM_Ragdolls(benchmark::State& state) {
    bench::RagdollBaseline scene(static_cast<int>(state.range(0)), kSource,
                                 &Brawnex::RegisterGameTypes);
    for (auto _ : state) scene.engine().RunFrame(kStep);
    state.counters["head_y"] = scene.MeanHeadHeight();
}

void BM_Match(benchmark::State& state) {
    Match match(static_cast<int>(state.range(0)));
    if (!match.Ok(state)) return;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!match.Step()) break;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double steps = static_cast<double>(state.iterations());
    state.counters["steps_per_s"] = steps / seconds;
    state.counters["realtime_x"] = steps * kStep / seconds;
}

// One engine exists at a time, so the two are timed one after the other,
// each from a fresh start.
void BM_MatchVsRagdolls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::StepCost ragdoll, match;
    for (auto _ : state) {
        {
            bench::RagdollBaseline scene(count, kSource, &Brawnex::RegisterGameTypes);
            ragdoll += scene.Time(kSteps);
        }
        Match run(count);
        if (!run.Ok(state)) return;
        match += run.Time(kSteps);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ragdoll_us"] = ragdoll.wall / n * 1e6;
    state.counters["match_us"] = match.wall / n * 1e6;
    state.counters["ratio"] = match.wall / ragdoll.wall;
    state.counters["cpu_ratio"] = match.cpu / ragdoll.cpu;
    state.counters["ragdoll_realtime_x"] = kStep / (ragdoll.wall / n);
    state.counters["match_realtime_x"] = kStep / (match.wall / n);
    state.counters["match_steps_per_s"] = 1.0 / (match.wall / n);
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_Ragdolls)
    ->Arg(6)
    ->Iterations(kSteps)
    ->Repetitions(3)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Match)
    ->Arg(6)
    ->Iterations(kSteps)
    ->Repetitions(3)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchVsRagdolls)->Arg(6)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
