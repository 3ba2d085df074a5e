#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CoreEvent, InvokesInSubscriptionOrderAndUnsubscribesByHandle) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto a = ev.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
    ev.Unsubscribe(a);
    ev.Unsubscribe(a);              // twice: harmless
    ev.Unsubscribe(EventHandle{});  // empty handle: harmless
    ev(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(CoreEvent, ChangesDuringInvokeTakeEffectFromTheNextInvoke) {
    Event<> ev;
    std::vector<std::string> calls;
    EventHandle second;
    ev.Subscribe([&] {
        calls.push_back("first");
        ev.Unsubscribe(second);  // still called in this invoke
        ev.Subscribe([&] { calls.push_back("late"); });
    });
    second = ev.Subscribe([&] { calls.push_back("second"); });
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    ev.Invoke();
    // The first handler subscribes another "late" each time it runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(ev.Count(), 3u);
}

TEST(CoreEvent, HandlerMayClearTheEventItIsCalledFrom) {
    Event<> ev;
    int calls = 0;
    ev.Subscribe([&] {
        ++calls;
        ev.Clear();
    });
    ev.Subscribe([&] { ++calls; });
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ev.Empty());
}

}  // namespace
}  // namespace engine
