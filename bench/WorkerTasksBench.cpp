// The AI's worker tasks per physics step: 6 brains each start one task on the
// shared pool, then the step waits for all of them (the worst case: the game
// itself never waits, except once when a brain is torn down).
//
//   BM_InlinePerStep/6          the 6 bodies called on this thread: the baseline
//   BM_TasksPerStep/6           6 TaskGroups on one pool, Run then Wait each,
//                               step after step (workers still spinning)
//   BM_TasksPerStepAfterIdle/6  the same after a 1 ms pause each (untimed), so
//                               that every worker sleeps when the step starts,
//                               as at the game's 50 steps a second
//
// Each body is a brain's decision scan: it copies 12 fighters' poses out of
// their snapshots and finds the nearest living one (about a microsecond).
// Counters: us_per_step (start plus wait for the 6 tasks), start_us (starting
// them only, what the main thread pays when it does not wait) and, in
// the pooled runs, ratio_to_inline (us_per_step over the inline baseline of
// the same run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/jobs/TaskGroup.h"
#include "engine/jobs/WorkerPool.h"
#include "engine/math/Vector3.h"
#include "engine/sync/Snapshot.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Pose {
    Vector3 position, rotation, right, forward;
    bool alive = true;
};

constexpr int kFighters = 12;

class Arena {
public:
    Arena() {
        for (int i = 0; i < kFighters; ++i) {
            const float a = static_cast<float>(i) * 0.52f;
            poses_[i].Store(Pose{{std::cos(a) * 8, 0, std::sin(a) * 8}, {}, {}, {}, i % 5 != 0});
        }
    }
    // One brain's worker half: the nearest living fighter to `self`.
    int Think(int self) const {
        const Pose me = poses_[self].Load();
        int best = -1;
        float bestDist = 1e30f;
        for (int i = 0; i < kFighters; ++i) {
            if (i == self) continue;
            const Pose other = poses_[i].Load();
            if (!other.alive) continue;
            const float d = (other.position - me.position).sqrMagnitude();
            if (d < bestDist) bestDist = d, best = i;
        }
        return best;
    }

private:
    std::array<Snapshot<Pose>, kFighters> poses_;
};

double g_inlineUsPerStep = 0;

double UsPer(Clock::duration elapsed, benchmark::IterationCount n) {
    return n > 0
               ? std::chrono::duration<double, std::micro>(elapsed).count() / static_cast<double>(n)
               : 0.0;
}

void BM_InlinePerStep(benchmark::State& state) {
    const int brains = static_cast<int>(state.range(0));
    Arena arena;
    std::vector<int> targets(static_cast<size_t>(brains));
    const auto t0 = Clock::now();
    for (auto _ : state) {
        for (int b = 0; b < brains; ++b) targets[static_cast<size_t>(b)] = arena.Think(b);
        benchmark::DoNotOptimize(targets.data());
    }
    g_inlineUsPerStep = UsPer(Clock::now() - t0, state.iterations());
    state.counters["us_per_step"] = g_inlineUsPerStep;
}

// `idleGap`: sleep between steps (untimed) long enough for every worker to go
// back to sleep, as between the game's physics steps 20 ms apart.
void RunTasksPerStep(benchmark::State& state, bool idleGap) {
    const int brains = static_cast<int>(state.range(0));
    Arena arena;
    WorkerPool pool;
    std::vector<std::unique_ptr<TaskGroup>> groups;
    for (int b = 0; b < brains; ++b) groups.push_back(std::make_unique<TaskGroup>(pool));
    std::vector<int> targets(static_cast<size_t>(brains));
    std::vector<TaskHandle> handles(static_cast<size_t>(brains));
    double startSeconds = 0;
    Clock::duration timed{};
    for (auto _ : state) {
        if (idleGap) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        for (int b = 0; b < brains; ++b)
            handles[static_cast<size_t>(b)] = groups[static_cast<size_t>(b)]->Run(
                [&arena, &targets, b] { targets[static_cast<size_t>(b)] = arena.Think(b); });
        startSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        for (auto& h : handles) h.Wait();
        timed += Clock::now() - t0;
        benchmark::DoNotOptimize(targets.data());
    }
    const double usPerStep = UsPer(timed, state.iterations());
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["threads"] = pool.threadCount();
    state.counters["start_us"] = startSeconds / n * 1e6;
    state.counters["us_per_step"] = usPerStep;
    if (g_inlineUsPerStep > 0) state.counters["ratio_to_inline"] = usPerStep / g_inlineUsPerStep;
}

void BM_TasksPerStep(benchmark::State& state) {
    RunTasksPerStep(state, false);
}
void BM_TasksPerStepAfterIdle(benchmark::State& state) {
    RunTasksPerStep(state, true);
}

}  // namespace

BENCHMARK(BM_InlinePerStep)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TasksPerStep)->Arg(6)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TasksPerStepAfterIdle)->Arg(6)->Unit(benchmark::kMicrosecond)->Iterations(2000);
