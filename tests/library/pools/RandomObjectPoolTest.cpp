#include "library/pools/RandomObjectPool.h"

#include <gtest/gtest.h>

namespace Module::General {
namespace {

TEST(LibraryRandomObjectPool, SortsByChanceAndDrawsByRunningSum) {
    RandomObjectPool<std::string> pool;
    pool.AddItem("A", 1);
    pool.AddItem("B", 3);
    EXPECT_EQ(pool.pool[0].first, "B");
    float r = 0;
    pool.SetRandomSource([&](float, float) { return r; });
    struct Case {
        float r;
        const char* expected;
    } cases[] = {{0, "B"}, {3, "B"}, {3.01f, "A"}, {4, "A"}};
    for (const auto& c : cases) {
        r = c.r;
        std::string item;
        ASSERT_TRUE(pool.TryTake(item));
        EXPECT_EQ(item, c.expected) << c.r;
    }
    r = 4.5f;  // past the total: lost to rounding
    std::string item = "x";
    EXPECT_FALSE(pool.TryTake(item));
    EXPECT_EQ(item, "");
}

TEST(LibraryRandomObjectPool, RefusesNonPositiveChancesAndRemovesFirstOccurrences) {
    engine::ScopedLogCapture capture;
    RandomObjectPool<std::string> pool;
    pool.AddItem("X", 0);
    pool.AddItem("X", -2);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(capture.sink().Contains(
        engine::LogLevel::Info,
        "<b>Element X with chance 0 ignored.</b>\nRandomObjectPool`1: chance must be > 0."));
    EXPECT_TRUE(capture.sink().Contains(
        engine::LogLevel::Info,
        "<b>Element X with chance -2 ignored.</b>\nRandomObjectPool`1: chance must be > 0."));
    std::string out = "x";
    EXPECT_FALSE(pool.TryTake(out));
    EXPECT_EQ(out, "");

    pool.AddItem("A", 2);
    pool.AddItem("A", 1);
    pool.AddItem("B", 1.5f);
    pool.RemoveRange({"A", "A"});
    ASSERT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.pool[0].first, "B");
    EXPECT_EQ(pool.pool[1].first, "A");

    RandomObjectPool<std::string> single;
    single.AddItem("only", 1);
    EXPECT_TRUE(single.TryPop(out));
    EXPECT_EQ(out, "only");
    EXPECT_EQ(single.Count(), 0);
}

TEST(LibraryRandomObjectPool, SequenceConstructorKeepsOrderAndZeroChances) {
    RandomObjectPool<std::string> pool(
        std::vector<std::pair<std::string, float>>{{"Z", 0.0f}, {"A", 1.0f}});
    pool.SetRandomSource([](float, float) { return 0.0f; });
    std::string out;
    ASSERT_TRUE(pool.TryTake(out));
    EXPECT_EQ(out, "Z");
}

TEST(LibraryRandomObjectPool, TestReportCountsDraws) {
    RandomObjectPool<int> pool;
    pool.AddItem(1, 1);
    pool.AddItem(2, 3);
    int calls = 0;
    pool.SetRandomSource([&](float, float) { return (calls++ % 4) < 3 ? 1.0f : 3.5f; });
    EXPECT_EQ(pool.Test(2000), "Test:\t4\t100%\t2,000\n2\t3\t75.00\t1,500\n1\t1\t25.00\t500");
}

}  // namespace
}  // namespace Module::General
