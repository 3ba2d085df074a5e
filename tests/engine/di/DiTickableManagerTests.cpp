// The tickable manager on its own: order, changes made from inside a tick,
// and a throwing tick.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/TickableManager.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

struct Probe : ITickable, IFixedTickable, ILateTickable {
    Probe(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void Tick() override { Run("tick"); }
    void FixedTick() override { Run("fixed"); }
    void LateTick() override { Run("late"); }
    void Run(const std::string& what) {
        log.push_back(what + " " + name);
        if (auto action = std::exchange(once, nullptr)) action();
        if (fail) throw std::runtime_error(name + " failed");
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> once;  // runs on the next call only
    bool fail = false;
};

TEST(DiTickableManager, ChangesDuringATickApplySafely) {
    std::vector<std::string> log;
    TickableManager m;
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log);
    auto c = std::make_shared<Probe>("c", log);
    auto d = std::make_shared<Probe>("d", log);
    m.Add(a);
    m.Add(b);
    m.Add(c);
    m.Add(a);  // once only
    a->once = [&] {
        m.Remove(*c);  // not reached yet: skipped in this pass
        m.Add(d);      // waits for the next pass
    };
    b->once = [&] {
        m.Remove(*b);  // itself
        m.Remove(*b);  // again: nothing
        m.Add(*b);     // back at the end, next pass
    };
    Probe stranger("x", log);
    m.Remove(stranger);
    m.RemoveFixed(stranger);
    m.Update();
    m.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"tick a", "tick b", "tick a", "tick d", "tick b"}));
    EXPECT_EQ(m.Count(), 3u);

    // The three lists are separate.
    log.clear();
    m.AddFixed(c);
    m.AddLate(*a);
    m.FixedUpdate();
    m.LateUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"fixed c", "late a"}));
    m.Remove(*a);
    EXPECT_EQ(m.LateCount(), 1u);
    m.RemoveLate(*a);
    EXPECT_EQ(m.LateCount(), 0u);
}

TEST(DiTickableManager, AThrowingTickIsLoggedAndTheOthersRun) {
    ScopedLogCapture capture;
    std::vector<std::string> log;
    TickableManager m;
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log);
    a->fail = true;
    m.Add(a);
    m.Add(b);
    m.Update();
    m.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"tick a", "tick b", "tick a", "tick b"}));
    EXPECT_EQ(capture.sink().Texts(LogLevel::Exception),
              (std::vector<std::string>{"a failed", "a failed"}));
}

}  // namespace
}  // namespace engine
