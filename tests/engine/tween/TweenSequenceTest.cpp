/*
 * Builds sequences and checks when their children and callbacks run, how nesting takes control
 * away from a child, and how the loop types replay a timeline. A sequence is put together before
 * its first step; from then on its contents are frozen. Times become frame counts at 0.02 s each,
 * and the tests stop at chosen frames to read values in the middle of the timeline. Callbacks
 * record strings or frame numbers, so order is checked as well as count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

class TweenSequence : public test::TweenTest {};

TEST_F(TweenSequence, AppendJoinInsertAndCallbacksFollowTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    std::vector<std::string> events;
    Sequence s = Tween::Sequence();
    s.Append(Linear(a, 1.0f, 0.1f))                           // 0.0 .. 0.1
        .Join(Linear(b, 1.0f, 0.2f))                          // 0.0 .. 0.2, with a
        .Insert(0.3f, Linear(c, 1.0f, 0.1f).SetDelay(0.02f))  // 0.32 .. 0.42
        .Join(Linear(d, 1.0f, 0.1f))  // 0.3 .. 0.4: joins the insert time, not c's delay
        .InsertCallback(0.2f, [&] { events.push_back("at 0.2, b=" + std::to_string(b)); })
        .OnComplete([&] { events.push_back("complete"); });
    // The length is the latest end among the children: inserted at 0.3, plus 0.02 delay, plus 0.1
    // run.
    EXPECT_NEAR(s.Duration(), 0.42f, 1e-6f);

    RunFrames(5);  // 0.1 s
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    RunFrames(5);  // 0.2 s: b ends and the callback sees it
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.2, b=1.000000"}));
    RunFrames(6);  // 0.32 s: the inserted tween's delay shifted its start
    // c has just reached its delayed start, while d is 0.02 s into its 0.1 s, hence 0.2.
    EXPECT_EQ(c, 0.0f);
    EXPECT_NEAR(d, 0.2f, 1e-4f);
    RunFrames(2);
    // At 0.36 s, c is 0.04 s past its start at 0.32.
    EXPECT_NEAR(c, 0.4f, 1e-4f);
    RunFrames(3);
    EXPECT_NEAR(c, 1.0f, 1e-4f);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, NestedTweensKeepTheirEaseAndCallbacksButNotTheirOwnLife) {
    float x = 0.0f;
    int starts = 0, completes = 0;
    Tween child = Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.2f)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completes; });
    // The interval puts the child at 0.1 to 0.3 s. Four frames (0.08 s) still fall in the gap; ten
    // frames (0.2 s) are half way through the child.
    Sequence s = Tween::Sequence().AppendInterval(0.1f).Append(child);
    RunFrames(4);
    EXPECT_EQ(x, 0.0f);  // not running on its own
    EXPECT_EQ(starts, 0);
    RunFrames(6);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(x, 0.75f, 1e-4f);  // OutQuad at half way
    // Controlled through its sequence only.
    child.Kill();
    // The call on the nested child is refused with one logged error, and the child goes on to
    // complete inside the sequence.
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    RunFrames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(child.IsActive());  // died with the sequence
}

TEST_F(TweenSequence, BuildingRefusesStartedNestedOrSelf) {
    float x = 0.0f;
    Tween running = Linear(x, 1.0f, 1.0f);
    // One frame is enough to count as started, which is what makes the first Append below fail.
    RunFrames(1);
    Sequence s = Tween::Sequence();
    // The sequence stays empty and so completes on its first frame; with auto kill it would be
    // gone before IsComplete is read.
    s.SetAutoKill(false);
    s.Append(running);
    s.Append(s);
    Tween fresh = Linear(x, 1.0f, 1.0f);
    Tween::Sequence().Append(fresh);
    s.Append(fresh);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Sequence Append ignored: the tween has already started",
                  "Sequence Append ignored: a sequence cannot contain itself",
                  "Sequence Append ignored: the tween is already nested in a sequence"}));
    RunFrames(1);
    s.AppendInterval(1.0f);  // started: frozen
    EXPECT_EQ(log().Count(LogLevel::Error), 4u);
    EXPECT_TRUE(s.IsComplete());  // it held nothing
    // Zero length shows that the refused appends and the late interval left no trace in the
    // timeline.
    EXPECT_EQ(s.Duration(), 0.0f);
}

struct LoopCase {
    LoopType type;
    float valueAfter6Frames;
    float finalValue;
    std::vector<std::string> sequenceCallbacks;
};

TEST_F(TweenSequence, LoopsRepeatTweensAndSequencesWithStepCallbacks) {
    // Six frames are 0.12 s, so the second round is 20% done: Restart is at 2, Yoyo runs back from
    // 10 to 8, Incremental goes on from 10 to 12. After three rounds Yoyo ends on a forward one at
    // 10, and Incremental has added up to 30.
    const LoopCase cases[] = {
        {LoopType::Restart, 2.0f, 10.0f, {"start", "end", "start", "end"}},
        {LoopType::Yoyo, 8.0f, 10.0f, {"start", "end", "start"}},
        {LoopType::Incremental, 12.0f, 30.0f, {"start", "end", "start", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        float v = 0.0f;
        int steps = 0, completes = 0;
        Linear(v, 10.0f, 0.1f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        std::vector<std::string> calls;
        int seqSteps = 0;
        // Under Yoyo the second round runs backwards. The end callback sits on the turning point
        // and runs once, while the start callback is passed again at the finish, giving start,
        // end, start.
        Tween::Sequence()
            .AppendCallback([&] { calls.push_back("start"); })
            .AppendInterval(0.1f)
            .AppendCallback([&] { calls.push_back("end"); })
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++seqSteps; });
        RunFrames(6);
        EXPECT_NEAR(v, c.valueAfter6Frames, 1e-3f);
        EXPECT_EQ(steps, 1);
        // 16 frames are 0.32 s, past both the tween's 0.3 s and the sequence's 0.2 s.
        RunFrames(10);
        EXPECT_NEAR(v, c.finalValue, 1e-3f);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(calls, c.sequenceCallbacks);
        EXPECT_EQ(seqSteps, 2);
        // Nothing may carry over, as the next case runs on the same runner.
        EXPECT_EQ(Tween::TotalActiveTweens(), 0);
    }
}

TEST_F(TweenSequence, LoopingSequencesRewindOrReverseTheirChildren) {
    // Restart: a child later in the timeline is back at its start in the next round.
    float late = 0.0f;
    Tween::Sequence().AppendInterval(0.06f).Append(Linear(late, 1.0f, 0.04f)).SetLoops(2);
    RunFrames(4);  // 0.08 s
    // The child runs from 0.06 to 0.1 s, so at 0.08 s it is half way.
    EXPECT_NEAR(late, 0.5f, 1e-4f);
    RunFrames(2);  // 0.02 s into the second round
    EXPECT_EQ(late, 0.0f);

    // Yoyo: the children play backwards, the last one first.
    float x = 0.0f, y = 0.0f;
    Tween::Sequence()
        .Append(Linear(x, 1.0f, 0.1f))
        .Append(Linear(y, 1.0f, 0.1f))
        .SetLoops(2, LoopType::Yoyo);
    RunFrames(10);
    EXPECT_NEAR(x, 1.0f, 1e-4f);
    EXPECT_NEAR(y, 1.0f, 1e-4f);
    // 0.1 s into the way back: y has run down to 0 and x is only now about to move.
    RunFrames(5);
    EXPECT_NEAR(x, 1.0f, 1e-4f);
    EXPECT_NEAR(y, 0.0f, 1e-4f);
    RunFrames(5);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
}

TEST_F(TweenSequence, DelayedCallRepeatsItsCallbackThenCompletes) {
    std::vector<int> frames;
    int frame = 0;
    Tween t =
        Tween::DelayedCall(0.1f, [&] { frames.push_back(frame); }).SetLoops(3).OnComplete([&] {
            frames.push_back(-frame);
        });
    // The loop counter is the captured variable itself, so each callback records the frame it ran
    // in. A delay of 0.1 s is five frames, and -15 marks completion in the same frame as the third
    // call, after it.
    for (frame = 1; frame <= 20; ++frame) RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 15, -15}));

    frames.clear();
    Tween endless = Tween::DelayedCall(0.04f, [&] { frames.push_back(frame); }).SetLoops(-1);
    for (frame = 1; frame <= 6; ++frame) RunFrames(1);
    endless.Kill();
    // Four more frames would add two calls if the endless tween had survived the kill.
    RunFrames(4);
    EXPECT_EQ(frames, (std::vector<int>{2, 4, 6}));
}

}  // namespace
}  // namespace engine
