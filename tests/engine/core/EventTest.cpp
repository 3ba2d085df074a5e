/*
 * Pins down how Event calls and drops its handlers, above all when a handler changes the event
 * while it is being invoked. An invoke works on the handlers present when it began, so additions
 * and removals show from the next one. SubscribeOnce builds on the same handles and empties the
 * caller's handle when it fires.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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
    // Declared ahead of the first handler, which captures it by reference and reads it after it
    // has been filled in below.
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
    // The first handler and the two "late" ones, one added by each invoke.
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
    // Both calls come from the first invoke: the second handler still runs after the clear, and
    // the second invoke finds nothing.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ev.Empty());
}

TEST(CoreEvent, SubscribeOnceRunsAtTheNextInvokeOnlyAndCanBeEndedBeforeIt) {
    Event<int> ev;
    EventHandle handle;
    std::vector<int> runs;
    // Records the number of subscribers from inside the handler; 0 shows that it was removed
    // before it ran.
    SubscribeOnce(ev, handle, [&] { runs.push_back(static_cast<int>(ev.Count())); });
    EXPECT_TRUE(handle);
    ev.Invoke(1);
    ev.Invoke(2);
    // It ran once, already unsubscribed, and left the handle empty.
    EXPECT_EQ(runs, (std::vector<int>{0}));
    EXPECT_FALSE(handle);

    SubscribeOnce(ev, handle, [&] { runs.push_back(99); });
    // Empties the variable and unsubscribes with the old value in one step.
    ev.Unsubscribe(std::exchange(handle, {}));
    ev.Invoke(3);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(ev.Empty());
}

}  // namespace
}  // namespace engine
