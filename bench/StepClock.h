#pragma once
// Seconds per step, on the wall clock and on the calling thread's CPU clock,
// and the thread's instructions per step. On a loaded machine the wall clock
// also counts the time the thread waited for a core; the thread's CPU time
// does not, and its instruction count is steadier still, so the three
// together tell the cost of the step from the load around it.

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace bench {

struct StepCost {
    double wall = 0;          // seconds per step
    double cpu = 0;           // the stepping thread's CPU seconds per step
    double instructions = 0;  // the stepping thread's user instructions per step (0: no counter)
    double allocations = 0;   // operator new calls per step, all threads (0: not counted)

    StepCost& operator+=(const StepCost& other) {
        wall += other.wall;
        cpu += other.cpu;
        instructions += other.instructions;
        allocations += other.allocations;
        return *this;
    }
};

/// Operator new calls so far; counted only by a program that includes
/// bench/CountingNew.h (in one source file), else it stays 0.
inline std::atomic<uint64_t> gAllocations{0};

inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

/// The calling thread's retired user-space instructions, from the kernel's
/// hardware counter; reads 0 where the machine offers none (a virtual
/// machine without counters, perf_event_paranoid above 2).
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof(attr));
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0) close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool available() const { return fd_ >= 0; }
    uint64_t Read() const {
        uint64_t value = 0;
        if (fd_ < 0 || read(fd_, &value, sizeof(value)) != sizeof(value)) return 0;
        return value;
    }

private:
    int fd_ = -1;
};

/// Runs `step` (which returns false to stop) up to `steps` times.
template <class Step>
StepCost TimeSteps(int steps, Step&& step) {
    const InstructionCounter counter;
    const uint64_t instructionsStart = counter.Read();
    const uint64_t allocationsStart = gAllocations.load(std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    int ran = 0;
    while (ran < steps && step()) ++ran;
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double instructions = static_cast<double>(counter.Read() - instructionsStart);
    const double allocations =
        static_cast<double>(gAllocations.load(std::memory_order_relaxed) - allocationsStart);
    const double n = ran > 0 ? ran : 1;
    return {wall / n, cpu / n, instructions / n, allocations / n};
}

}  // namespace bench
