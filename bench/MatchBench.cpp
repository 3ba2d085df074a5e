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
//   BM_MatchVsRagdolls/6   both timed in turn, kSteps steps each, in
//                          kRepetitions interleaved pairs, so the machine's
//                          load weighs on both alike; medians of the pairs:
//                          ragdoll_us and match_us per step, their wall
//                          ratio (the goal is at most 1.3), cpu_ratio on the
//                          stepping thread's CPU clock (the brains' worker
//                          tasks are not in it), instr_ratio on its
//                          instruction counter (0 without one), each one's
//                          realtime_x and the match's steps per second, and
//                          match_allocs / ragdoll_allocs: operator new calls
//                          per step on all threads (bench/CountingNew.h)
//   BM_RowSolver/1, /2     the joint solver's SSE2 and AVX2 rows against the
//                          scalar row: ratio, scalar time over vectorised
//
//   build/release/bench/MatchBench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/MatchRun.h"
#include "bench/BenchMatch.h"
#include "bench/CountingNew.h"
#include "bench/RagdollBaseline.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/JointSolver.h"
#include "engine/physics/detail/RowSolver.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr int kSteps = 1000;
constexpr int kRepetitions = 5;
constexpr float kStep = Brawnex::App::kMatchFrameTime;
const std::filesystem::path kSource = BRAWLER_SOURCE_DIR;

using Match = bench::BenchMatch;

void BM_Ragdolls(benchmark::State& state) {
    bench::RagdollBaseline scene(static_cast<int>(state.range(0)), kSource,
                                 &Brawnex::RegisterGameTypes);
    for (auto _ : state) scene.engine().RunFrame(kStep);
    state.counters["head_y"] = scene.MeanHeadHeight();
}

void BM_Match(benchmark::State& state) {
    Match match(kSource, static_cast<int>(state.range(0)));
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
// each from a fresh start, in kRepetitions interleaved pairs, so that the
// machine's load weighs on both alike; each figure is the median of the
// pairs' figures.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]));
}

void BM_MatchVsRagdolls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<double> wallRatio, cpuRatio, instructionRatio, matchWall, ragdollWall,
        matchInstructions, ragdollInstructions, matchAllocations, ragdollAllocations;
    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            bench::StepCost ragdoll, match;
            {
                bench::RagdollBaseline scene(count, kSource, &Brawnex::RegisterGameTypes);
                ragdoll = scene.Time(kSteps);
            }
            {
                Match run(kSource, count);
                if (!run.Ok(state)) return;
                match = run.Time(kSteps);
            }
            wallRatio.push_back(match.wall / ragdoll.wall);
            cpuRatio.push_back(match.cpu / ragdoll.cpu);
            if (ragdoll.instructions > 0)
                instructionRatio.push_back(match.instructions / ragdoll.instructions);
            matchWall.push_back(match.wall);
            ragdollWall.push_back(ragdoll.wall);
            matchInstructions.push_back(match.instructions);
            ragdollInstructions.push_back(ragdoll.instructions);
            matchAllocations.push_back(match.allocations);
            ragdollAllocations.push_back(ragdoll.allocations);
        }
    }
    const double match = Median(matchWall), ragdoll = Median(ragdollWall);
    state.counters["ragdoll_us"] = ragdoll * 1e6;
    state.counters["match_us"] = match * 1e6;
    state.counters["ratio"] = Median(wallRatio);
    state.counters["cpu_ratio"] = Median(cpuRatio);
    // 0 where the machine has no instruction counter: then the README's
    // callgrind recipe gives it.
    state.counters["instr_ratio"] = Median(instructionRatio);
    state.counters["match_Minstr"] = Median(matchInstructions) * 1e-6;
    state.counters["ragdoll_Minstr"] = Median(ragdollInstructions) * 1e-6;
    state.counters["match_allocs"] = Median(matchAllocations);
    state.counters["ragdoll_allocs"] = Median(ragdollAllocations);
    state.counters["ragdoll_realtime_x"] = kStep / ragdoll;
    state.counters["match_realtime_x"] = kStep / match;
    state.counters["match_steps_per_s"] = 1.0 / match;
}

// The joint solver's rows: the vectorised kinds against Bullet's scalar
// row on the same rows (a made-up island of 64 bodies and 4096 rows, solved
// in turn as the solver's iterations do). `ratio`: scalar time over
// vectorised time, the median of interleaved repetitions.
struct RowIsland {
    btAlignedObjectArray<btSolverBody> bodies;
    btAlignedObjectArray<btSolverConstraint> rows;

    RowIsland() {
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        const auto vec = [&] { return btVector3(d(rng), d(rng), d(rng)); };
        btSolverBody zeroBody;
        std::memset(static_cast<void*>(&zeroBody), 0, sizeof(zeroBody));
        bodies.resize(64, zeroBody);
        for (int i = 0; i < bodies.size(); ++i) {
            btSolverBody& b = bodies[i];
            b.m_deltaLinearVelocity = vec();
            b.m_deltaAngularVelocity = vec();
            b.m_angularFactor = btVector3(1, 1, 1);
            b.m_linearFactor = btVector3(1, 1, 1);
            b.m_invMass = btVector3(1, 1, 1) * (0.2f + std::fabs(d(rng)));
            b.m_originalBody = i == 0 ? nullptr : reinterpret_cast<btRigidBody*>(&b);
        }
        btSolverConstraint zeroRow;
        std::memset(static_cast<void*>(&zeroRow), 0, sizeof(zeroRow));
        rows.resize(4096, zeroRow);
        for (int i = 0; i < rows.size(); ++i) {
            btSolverConstraint& c = rows[i];
            c.m_relpos1CrossNormal = vec();
            c.m_contactNormal1 = vec().normalized();
            c.m_relpos2CrossNormal = vec();
            c.m_contactNormal2 = -c.m_contactNormal1;
            c.m_angularComponentA = vec() * 0.1f;
            c.m_angularComponentB = vec() * 0.1f;
            c.m_jacDiagABInv = 0.5f + std::fabs(d(rng));
            c.m_rhs = d(rng);
            c.m_cfm = 0.01f;
            c.m_lowerLimit = -1.0f;
            c.m_upperLimit = 1.0f;
            c.m_solverBodyIdA = static_cast<int>(rng() % 64);
            c.m_solverBodyIdB = static_cast<int>(rng() % 64);
        }
    }
    double Time(engine::detail::RowSolverFn row, int sweeps) {
        const double start = bench::ThreadCpuSeconds();
        btScalar sum = 0;
        for (int s = 0; s < sweeps; ++s)
            for (int i = 0; i < rows.size(); ++i) {
                const btSolverConstraint& c = rows[i];
                sum += row(bodies[c.m_solverBodyIdA], bodies[c.m_solverBodyIdB], c);
            }
        benchmark::DoNotOptimize(sum);
        return bench::ThreadCpuSeconds() - start;
    }
};

void BM_RowSolver(benchmark::State& state) {
    using engine::detail::RowSolverKind;
    const auto kind = static_cast<RowSolverKind>(state.range(0));
    if (kind == RowSolverKind::Avx2 && engine::detail::BestRowSolver() != RowSolverKind::Avx2) {
        state.SkipWithError("this CPU has no AVX2");
        return;
    }
    engine::detail::JointSolver solver;
    RowIsland island;
    std::vector<double> generic, lower;
    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            const double scalar =
                island.Time(engine::detail::GenericRow(RowSolverKind::Scalar, solver), 50);
            const double vector = island.Time(engine::detail::GenericRow(kind, solver), 50);
            generic.push_back(scalar / vector);
            const double scalarLower =
                island.Time(engine::detail::LowerLimitRow(RowSolverKind::Scalar, solver), 50);
            const double vectorLower = island.Time(engine::detail::LowerLimitRow(kind, solver), 50);
            lower.push_back(scalarLower / vectorLower);
        }
    }
    state.counters["ratio"] = Median(generic);
    state.counters["lower_limit_ratio"] = Median(lower);
    state.counters["best_is_avx2"] =
        engine::detail::BestRowSolver() == RowSolverKind::Avx2 ? 1.0 : 0.0;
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
BENCHMARK(BM_MatchVsRagdolls)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);
// 1: SSE2, 2: AVX2 (RowSolverKind); AVX2 is skipped where the CPU lacks it.
BENCHMARK(BM_RowSolver)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
