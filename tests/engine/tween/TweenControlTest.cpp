/*
 * Drives tweens frame by frame and checks what the controlling calls do to the value, the callback
 * counts and the handle: kill, complete, restart, goto, pause, links to an owner, and lookup by id
 * or target. Several tests act from inside a tween's own callback, where a repeated completion or
 * kill would show as a wrong count. Callbacks write to locals captured by reference, so the frames
 * have to run while those locals are in scope. Expected values follow from linear easing and 0.02
 * s frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

class TweenControl : public test::TweenTest {
protected:
    struct Counts {
        int updates = 0, steps = 0, completes = 0, kills = 0;
    };
    /// A linear 0 -> 1 tween over 0.2 s counting its callbacks.
    Tween Counted(float& value, Counts& n) {
        // The callbacks keep references to n and the tween keeps one to value, so both must
        // outlive the tween's last step.
        return Linear(value, 1.0f, 0.2f)
            .OnUpdate([&n] { ++n.updates; })
            .OnStepComplete([&n] { ++n.steps; })
            .OnComplete([&n] { ++n.completes; })
            .OnKill([&n] { ++n.kills; });
    }
};

TEST_F(TweenControl, KillWithAndWithoutComplete) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill()");
        float v = 0.0f;
        Counts n;
        Tween t = Counted(v, n);
        // Five frames are 0.1 s, half of the 0.2 s duration, hence 0.5 for a plain kill.
        // Kill(true) moves on to the end value 1 first.
        RunFrames(5);
        t.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(v, complete ? 1.0f : 0.5f, 1e-4f);
        EXPECT_EQ(n.completes, complete ? 1 : 0);
        EXPECT_EQ(n.steps, complete ? 1 : 0);
        EXPECT_EQ(n.kills, 1);
        // A dead handle is harmless.
        t.Kill(true);
        t.Complete();
        t.Restart();
        t.Play();
        // Setters on a dead handle must still chain, and the callback given here must never run,
        // or completes would rise.
        t.SetLoops(3).OnComplete([&] { ++n.completes; });
        RunFrames(10);
        EXPECT_NEAR(v, complete ? 1.0f : 0.5f, 1e-4f);
        // Still the five frames from before the kill: jumping to the end by Kill(true) does not
        // count as an update.
        EXPECT_EQ(n.updates, 5);
        EXPECT_EQ(n.completes, complete ? 1 : 0);
        EXPECT_EQ(n.kills, 1);
        EXPECT_EQ(t.Elapsed(), 0.0f);
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(TweenControl, CompletingADelayedCallRunsItsCallbackOnce) {
    int calls = 0, completes = 0;
    Tween t = Tween::DelayedCall(1.0f, [&] { ++calls; }).OnComplete([&] { ++completes; });
    RunFrames(3);
    t.Kill(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);
    // 60 frames are 1.2 s, past the original 1 s delay, so a call left behind by the kill would
    // fire here.
    RunFrames(60);
    EXPECT_EQ(calls, 1);
    // An endless call has no end: Kill(true) only kills it.
    Tween endless = Tween::DelayedCall(1.0f, [&] { ++calls; }).SetLoops(-1);
    endless.Kill(true);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(calls, 1);
}

// Kills or completes a tween while it is still inside its own update or completion. Each row gives
// the callback to act from, the kill's argument and the expected totals.
TEST_F(TweenControl, KillOrCompleteFromItsOwnCallbacksRunsNothingTwice) {
    struct Case {
        const char* what;
        bool fromComplete;  // else from the third OnUpdate
        bool complete;
        int updates, completes;
        float value;
    };
    const Case cases[] = {
        {"Kill from OnUpdate", false, false, 3, 0, 0.3f},
        {"Kill(true) from OnUpdate", false, true, 3, 1, 1.0f},
        {"Kill from OnComplete", true, false, 10, 1, 1.0f},
        {"Kill(true) from OnComplete", true, true, 10, 1, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float v = 0.0f;
        Counts n;
        Tween t = Counted(v, n);
        if (c.fromComplete) {
            // Setting OnComplete again replaces the handler from Counted; if both ran, completes
            // would reach 2. Kill and Complete are then called in the middle of completing and
            // must not start a second completion.
            t.OnComplete([&] {
                ++n.completes;
                t.Kill(c.complete);
                t.Complete();
            });
        } else {
            // Replaces the counting handler too, so updates still rises by one a frame. The third
            // frame is at 0.06 s of 0.2 s, hence the value 0.3 for a plain kill.
            t.OnUpdate([&] {
                if (++n.updates == 3) t.Kill(c.complete);
            });
        }
        RunFrames(15);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(n.updates, c.updates);
        EXPECT_EQ(n.completes, c.completes);
        EXPECT_EQ(n.kills, 1);
        EXPECT_NEAR(v, c.value, 1e-4f);
    }
}

// The children last zero seconds, so a single step could run through the whole timeline. That
// makes the kill in the middle the only thing that keeps the second tween from running.
TEST_F(TweenControl, SequenceKilledFromInsideStopsOnTheSpot) {
    for (bool fromChild : {false, true}) {
        SCOPED_TRACE(fromChild ? "from a nested tween" : "from an inserted callback");
        float before = 0.0f, after = 0.0f;
        int completes = 0;
        Sequence s = Tween::Sequence();
        Tween first = Linear(before, 1.0f, 0.0f);
        // Captures the handle s by reference, so the callback kills the very sequence that is
        // running it.
        if (fromChild) first.OnComplete([&] { s.Kill(); });
        s.Append(first);
        if (!fromChild) s.AppendCallback([&] { s.Kill(); });
        s.Append(Linear(after, 1.0f, 0.0f)).OnComplete([&] { ++completes; });
        RunFrames(2);
        EXPECT_EQ(before, 1.0f);
        EXPECT_EQ(after, 0.0f);
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(TweenControl, LinkedTweenDiesWithItsOwner) {
    bool ownerAlive = true;
    float v = 0.0f;
    Counts n;
    // The link is a predicate here, so flipping ownerAlive is enough to end both tweens.
    Tween t = Counted(v, n).SetLink([&] { return ownerAlive; });
    int calls = 0;
    Tween call = Tween::DelayedCall(0.1f, [&] { ++calls; }).SetLink([&] { return ownerAlive; });
    t.Pause();  // paused tweens die with their owner too
    RunFrames(2);
    ownerAlive = false;
    // Ten frames are 0.2 s, beyond the call's 0.1 s delay: without the link it would have fired by
    // now.
    RunFrames(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n.kills, 1);
    EXPECT_EQ(n.completes, 0);
    EXPECT_EQ(v, 0.0f);

    // The plain-object form: a zero delay call whose owner goes before the
    // next update never runs.
    auto owner = std::make_shared<int>();
    Tween later =
        Tween::DelayedCall(0.0f, [&] { ++calls; }).SetLink(std::weak_ptr<const void>(owner));
    // Drops the only shared_ptr, so the weak_ptr held as the link has expired before the first
    // step.
    owner.reset();
    RunFrames(1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenControl, ThrowingCallbacksAndSettersAreLoggedAndTheRunnerGoesOn) {
    float v = 0.0f, other = 0.0f;
    int updates = 0;
    Linear(v, 1.0f, 0.1f).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("update failed");
    });
    Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f,
              0.1f);
    // Made after the two throwing tweens, to show that an exception in one does not keep the
    // others from being stepped.
    Tween tail = Linear(other, 1.0f, 0.1f);
    RunFrames(5);
    EXPECT_EQ(updates, 5);
    EXPECT_NEAR(v, 1.0f, 1e-4f);
    EXPECT_NEAR(other, 1.0f, 1e-4f);
    // Both throw on each of the five frames: five from OnUpdate and five from the setter. The
    // throwing OnUpdate does not stop its tween, as v still reaches 1.
    EXPECT_EQ(log().Count(LogLevel::Exception), 10u);
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "setter failed"));
}

TEST_F(TweenControl, KeptTweenRestartsRewindsAndJumps) {
    float v = 0.0f;
    int starts = 0, completes = 0;
    // Without auto kill the finished tween stays active, which is what lets the handle be
    // restarted, moved and rewound below.
    Tween t = Linear(v, 1.0f, 0.1f).SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] {
        ++completes;
    });
    RunFrames(6);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();  // finished stays finished
    EXPECT_FALSE(t.IsPlaying());

    t.Restart();
    // Restart puts the start value back at once, before a frame has run.
    EXPECT_EQ(v, 0.0f);
    RunFrames(5);
    EXPECT_EQ(completes, 2);
    // OnStart belongs to the first start only, while OnComplete ran for both rounds.
    EXPECT_EQ(starts, 1);

    // Goto writes the value at once and leaves the tween paused. After the toggle one frame takes
    // it from 0.05 s to 0.07 s of 0.1 s, hence 0.7.
    t.Goto(0.05f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.TogglePause();
    RunFrames(1);
    EXPECT_NEAR(v, 0.7f, 1e-4f);
    t.Rewind();
    RunFrames(3);
    EXPECT_EQ(v, 0.0f);
    EXPECT_NEAR(t.Elapsed(), 0.0f, 1e-6f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, KillByIdAndTargetReachOnlyTheirTweens) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int target = 0;
    Tween ta = Linear(a, 1.0f, 1.0f).SetId("fade");
    Tween tb = Linear(b, 1.0f, 1.0f).SetId(7).SetTarget(&target);
    // The same id as a std::string instead of a literal: ids match by their text, so PauseById
    // finds both tweens.
    Tween tc = Linear(c, 1.0f, 1.0f).SetId(std::string("fade"));
    EXPECT_TRUE(Tween::IsTweening("fade"));
    EXPECT_EQ(Tween::KillById(7), 1);
    EXPECT_FALSE(tb.IsActive());
    // The tween with this target has just been killed by its id, so nothing is left to count.
    EXPECT_EQ(Tween::KillByTarget(&target), 0);
    EXPECT_EQ(Tween::PauseById("fade"), 2);
    EXPECT_FALSE(Tween::IsTweening("fade"));
    // Paused tweens do not count as tweening, yet KillAll still reaches them and completes them to
    // their end value.
    EXPECT_EQ(Tween::KillAll(true), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(TweenControl, BadArgumentsAreLoggedAndGiveInertHandles) {
    float v = 0.0f;
    Tween t = Linear(v, 1.0f, -1.0f);
    Tween d = Tween::DelayedCall(-0.5f, [] {});
    EXPECT_FALSE(t);
    EXPECT_FALSE(d.IsActive());
    // Using an inert handle adds no message of its own; the exact list below would show it.
    d.SetLoops(2).Kill(true);
    Tween ok = Linear(v, 1.0f, 1.0f);
    ok.SetTimeScale(-1.0f);
    ok.SetDelay(-1.0f);
    // A refused time scale leaves the previous one, here the default 1, in place.
    EXPECT_EQ(ok.timeScale(), 1.0f);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{"Tween To needs a duration of zero or more, got -1.000000",
                                        "DelayedCall needs a delay of zero or more, got -0.500000",
                                        "Tween time scale must be zero or positive, got -1.000000",
                                        "Tween delay must be zero or positive, got -1.000000"}));
}

}  // namespace
}  // namespace engine
