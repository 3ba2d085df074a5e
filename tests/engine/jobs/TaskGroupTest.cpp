// Worker tasks: handles, failures, cancellation, and owners that go away while
// their tasks are in flight (run these under the asan and tsan presets too).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/jobs/TaskGroup.h"
#include "engine/jobs/WorkerPool.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

/// Holds a one-thread pool's only worker until released, so that the tasks
/// queued behind it stay queued.
class BlockedWorker {
public:
    explicit BlockedWorker(TaskGroup& group) {
        handle_ = group.Run([this] {
            started_.count_down();
            release_.wait();
        });
        started_.wait();
    }
    ~BlockedWorker() { Release(); }
    void Release() {
        if (!released_.exchange(true)) release_.count_down();
        handle_.Wait();
    }

private:
    std::latch started_{1};
    std::latch release_{1};
    std::atomic<bool> released_{false};
    TaskHandle handle_;
};

using TaskGroupTest = EngineFixture;

TEST_F(TaskGroupTest, RunsOnTheEnginePoolAndReportsEachOutcome) {
    ASSERT_NE(WorkerPool::Shared(), nullptr);
    EXPECT_EQ(WorkerPool::Shared()->threadCount(), WorkerPool::DefaultThreadCount());
    EXPECT_GE(WorkerPool::DefaultThreadCount(), 1u);

    TaskGroup group;
    std::atomic<int> sum{0};
    std::vector<TaskHandle> handles;
    for (int i = 1; i <= 100; ++i) handles.push_back(group.Run([&sum, i] { sum += i; }));
    TaskHandle failing = group.Run([] { throw std::runtime_error("brain step failed"); });
    TaskHandle odd = group.Run([] { throw 42; });
    for (auto& h : handles) h.Wait();
    failing.Wait();
    odd.Wait();

    EXPECT_EQ(sum.load(), 5050);
    for (auto& h : handles) EXPECT_EQ(h.status(), TaskStatus::RanToCompletion);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(failing.IsCompleted());
    EXPECT_NE(failing.exception(), nullptr);
    EXPECT_TRUE(odd.IsFaulted());
    // Two workers: either may log first.
    EXPECT_THAT(
        log().Texts(LogLevel::Exception),
        ::testing::UnorderedElementsAre("brain step failed", "Unknown exception in a worker task"));
    // The workers survive a failure.
    TaskHandle after = group.Run([] {});
    after.Wait();
    EXPECT_EQ(after.status(), TaskStatus::RanToCompletion);
    group.WaitAll();
    EXPECT_EQ(group.inFlightCount(), 0);
}

TEST_F(TaskGroupTest, TasksNotStartedCanBeCancelledOrRunByTheWaiter) {
    WorkerPool pool(1);
    TaskGroup group(pool);
    BlockedWorker blocker(group);

    std::atomic<int> ran{0};
    TaskHandle cancelled = group.Run([&] { ++ran; });
    TaskHandle waited = group.Run([&] { ++ran; });
    std::thread::id ranOn;
    TaskHandle inlined = group.Run([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(cancelled.status(), TaskStatus::WaitingToRun);
    EXPECT_EQ(group.inFlightCount(), 4);

    EXPECT_TRUE(cancelled.Cancel());
    EXPECT_FALSE(cancelled.Cancel());
    EXPECT_TRUE(cancelled.IsCanceled());
    // The only worker is busy: waiting runs the task here instead of hanging.
    waited.Wait();
    inlined.Wait();
    EXPECT_EQ(waited.status(), TaskStatus::RanToCompletion);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(waited.Cancel());

    blocker.Release();
    group.WaitAll();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(log().Texts(LogLevel::Exception).empty());
}

TEST_F(TaskGroupTest, DestroyingTheGroupCancelsQueuedTasksAndWaitsForRunningOnes) {
    WorkerPool pool(1);
    auto ran = std::make_shared<std::atomic<int>>(0);
    TaskHandle queued;
    std::latch started{1};
    std::atomic<bool> finished{false};
    {
        TaskGroup group(pool);
        group.Run([&] {
            started.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
        });
        queued = group.Run([ran] { ++*ran; });
        started.wait();
    }
    EXPECT_TRUE(finished.load());  // waited for, not abandoned
    EXPECT_TRUE(queued.IsCanceled());
    EXPECT_EQ(ran->load(), 0);
    // The captures of a cancelled task are released with it.
    EXPECT_EQ(ran.use_count(), 1);
}

TEST_F(TaskGroupTest, SleepingWorkersPickUpEveryTaskWithoutAWaiter) {
    // Nobody waits here (a wait would run the task itself), so a lost
    // wake-up leaves a task queued for ever.
    WorkerPool pool(4);
    TaskGroup group(pool);
    std::mt19937 rng(3);
    std::atomic<int> ran{0};
    int started = 0;
    for (int round = 0; round < 60; ++round) {
        // Gaps both shorter and longer than the workers spin before sleeping.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 1000));
        std::vector<TaskHandle> burst;
        for (int i = static_cast<int>(rng() % 10); i >= 0; --i, ++started)
            burst.push_back(group.Run([&ran] { ++ran; }));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (const TaskHandle& h : burst)
            while (!h.IsCompleted() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        ASSERT_EQ(ran.load(), started) << "round " << round;
    }
}

TEST_F(TaskGroupTest, MisuseIsLoggedAndStartsNothing) {
    TaskGroup group;
    EXPECT_FALSE(group.Run(nullptr).valid());
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{"TaskGroup.Run needs a task to run"}));

    TaskHandle none;
    none.Wait();  // returns at once
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Cancel());
}

TEST(TaskGroupWithoutEngine, LogsThatThereIsNoPool) {
    ScopedLogCapture capture;
    TaskGroup group;
    EXPECT_FALSE(group.Run([] {}).valid());
    EXPECT_EQ(
        capture.sink().Texts(LogLevel::Error),
        (std::vector<std::string>{"No running engine: the worker pool is not available",
                                  "TaskGroup.Run: no worker pool; the task was not started"}));
}

TEST(TaskGroupWithoutEngine, AGroupKeepsTheEnginePoolAliveAfterTheEngine) {
    ScopedLogCapture capture;
    auto engine = std::make_unique<Engine>();
    auto group = std::make_unique<TaskGroup>();
    engine.reset();
    std::atomic<int> ran{0};
    group->Run([&] { ++ran; }).Wait();
    group.reset();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(capture.sink().Lines().empty());
}

// An owner in the shape of an AI brain: it starts one task per step that reads
// and writes its own members (atomics: tasks of consecutive steps may
// overlap), and its group is declared last.
class Owner {
public:
    explicit Owner(WorkerPool& pool) : tasks_(pool) {}
    void Step(std::atomic<long>& finished) {
        tasks_.Run([this, &finished] {
            for (int i = 0; i < 50; ++i)
                scratch_[static_cast<size_t>(i) % scratch_.size()].fetch_add(
                    i, std::memory_order_relaxed);
            if (++steps_ % 97 == 0) throw std::runtime_error("step failed");
            ++finished;
        });
    }
    void Finish() { tasks_.WaitAll(); }

private:
    std::array<std::atomic<long>, 32> scratch_{};
    std::atomic<int> steps_{0};
    TaskGroup tasks_;
};

TEST_F(TaskGroupTest, OwnersDestroyedWhileTheirTasksRunLeaveNothingBehind) {
    WorkerPool pool(4);
    std::atomic<long> finished{0};
    constexpr int kThreads = 3;
    constexpr int kOwnersPerThread = 300;
    // Owners are made, stepped and destroyed on several threads at once.
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&pool, &finished, t] {
            std::mt19937 rng(static_cast<unsigned>(t) + 1);
            std::vector<std::unique_ptr<Owner>> owners;
            for (int i = 0; i < kOwnersPerThread; ++i) {
                owners.push_back(std::make_unique<Owner>(pool));
                const int steps = static_cast<int>(rng() % 8) + 1;
                for (int s = 0; s < steps; ++s) owners.back()->Step(finished);
                // Destroy a random live owner now and then, mid-flight.
                if (rng() % 3 == 0) owners.erase(owners.begin() + rng() % owners.size());
            }
            // However busy the machine, the last owner's tasks run to their end
            // (a waiter runs tasks not yet started itself).
            if (!owners.empty()) owners.back()->Finish();
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_GT(finished.load(), 0);
    // Every failure was logged, none escaped.
    for (const auto& text : log().Texts(LogLevel::Exception)) EXPECT_EQ(text, "step failed");
}

}  // namespace
}  // namespace engine::test
