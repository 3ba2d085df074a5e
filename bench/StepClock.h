#pragma once
// Seconds per step, on the wall clock and on the calling thread's CPU clock.
// On a loaded machine the wall clock also counts the time the thread waited
// for a core; the thread's CPU time does not, so the two together tell the
// cost of the step from the load around it.

#include <time.h>

#include <chrono>

namespace bench {

struct StepCost {
    double wall = 0;  // seconds per step
    double cpu = 0;   // the stepping thread's CPU seconds per step

    StepCost& operator+=(const StepCost& other) {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

/// Runs `step` (which returns false to stop) up to `steps` times.
template <class Step>
StepCost TimeSteps(int steps, Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    int ran = 0;
    while (ran < steps && step()) ++ran;
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = ran > 0 ? ran : 1;
    return {wall / n, cpu / n};
}

}  // namespace bench
