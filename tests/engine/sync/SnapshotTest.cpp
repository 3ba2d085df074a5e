// Snapshot: workers copying a value the main thread keeps rewriting always get
// one whole published value, and never an older one than they saw before.

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <vector>

#include "engine/jobs/TaskGroup.h"
#include "engine/jobs/WorkerPool.h"
#include "engine/math/Vector3.h"
#include "engine/sync/Snapshot.h"

namespace engine::test {
namespace {

// The shape of a fighter's cached pose: four vectors and a few flags, 52 bytes.
struct Pose {
    Vector3 position, rotation, right, forward;
    bool alive = true;
    bool conscious = true;
    uint16_t frame = 0;
};

// Spreads one number over the whole struct, so that a copy can later be checked against itself.
// MakePose(7) gives twelve floats of 7, both flags true (bits 0 and 1 are set) and frame 7.
Pose MakePose(int i) {
    const float f = static_cast<float>(i);
    Pose p{{f, f, f},
           {f, f, f},
           {f, f, f},
           {f, f, f},
           (i & 1) != 0,
           (i & 2) != 0,
           static_cast<uint16_t>(i)};
    return p;
}

bool IsWhole(const Pose& p) {
    // Rebuilds the number from one component and demands that the rest agree; a copy with its
    // position from write 5 and its frame from write 6 fails. Floats hold whole numbers exactly up
    // to 2^24, well above the 200000 used here.
    const float f = p.position.x;
    const int i = static_cast<int>(f);
    for (const Vector3* v : {&p.position, &p.rotation, &p.right, &p.forward})
        if (v->x != f || v->y != f || v->z != f) return false;
    // The frame has only 16 bits, so the cast must wrap as it did in MakePose: 65537 is stored as
    // frame 1.
    return p.alive == ((i & 1) != 0) && p.conscious == ((i & 2) != 0) &&
           p.frame == static_cast<uint16_t>(i);
}

TEST(Snapshot, StartsWithItsInitialValue) {
    Snapshot<Pose> fresh;
    EXPECT_EQ(fresh.Load().frame, 0);
    Snapshot<Pose> seeded(MakePose(7));
    EXPECT_TRUE(IsWhole(seeded.Load()));
    EXPECT_EQ(seeded.Load().frame, 7);
}

TEST(Snapshot, ReadersOnWorkersNeverSeeATornOrOlderValue) {
    constexpr int kWrites = 200000;
    constexpr int kReaders = 4;
    Snapshot<Pose> pose(MakePose(0));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0}, backwards{0};
    std::atomic<long> reads{0};
    std::latch started{kReaders};

    // Each reader keeps its worker busy until done is set, so the pool gets one worker per reader.
    WorkerPool pool(kReaders);
    TaskGroup readers(pool);
    for (int r = 0; r < kReaders; ++r) {
        readers.Run([&] {
            float last = -1;
            long n = 0;
            started.count_down();
            while (!done.load(std::memory_order_relaxed)) {
                const Pose p = pose.Load();
                if (!IsWhole(p)) ++torn;
                if (p.position.x < last) ++backwards;
                last = p.position.x;
                ++n;
            }
            // Counted locally and added once, so the loop does not touch a shared counter on every
            // read.
            reads += n;
        });
    }
    // Holds the writer back until all four readers have begun, otherwise the writes could be over
    // before a reader runs.
    started.wait();
    for (int i = 1; i <= kWrites; ++i) pose.Store(MakePose(i));
    // Must come before WaitAll: the readers leave their loop only when they see this flag.
    done = true;
    readers.WaitAll();

    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(backwards.load(), 0);
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(pose.Load().position.x, static_cast<float>(kWrites));
}

}  // namespace
}  // namespace engine::test
