/*
 * Checks the values that tweens write for numbers, vectors, colours and rotations, and the special
 * motions punch, shake and jump. Getters and setters are lambdas over locals, so each test plays
 * the part of the object being animated and reads the result after a set number of frames. The
 * punch, shake and jump tests record every setter call, which lets them check the whole path as
 * well as its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

class TweenValues : public test::TweenTest {};

TEST_F(TweenValues, TypedTweensInterpolateTheirValueKind) {
    int count = 0;
    Vector3 pos(1.0f, 2.0f, 3.0f);
    Color color = Color::black();
    Quaternion rot = Quaternion::identity();
    Tween::To([&] { return count; }, [&](int v) { count = v; }, 5, 0.2f).SetEase(Ease::Linear);
    // The relative end is added to the start: (1, 2, 3) plus (10, 0, 0) gives (11, 2, 3), with x
    // at 6 half way.
    Tween::To([&] { return pos; }, [&](Vector3 v) { pos = v; }, Vector3(10.0f, 0.0f, 0.0f), 0.2f)
        .SetRelative()
        .SetEase(Ease::Linear);
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color::white(), 0.2f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return rot; }, [&](Quaternion q) { rot = q; },
              Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.2f)
        .SetEase(Ease::Linear);
    RunFrames(5);
    EXPECT_EQ(count, 2);  // 2.5 rounds half to even
    EXPECT_EQ(pos, Vector3(6.0f, 2.0f, 3.0f));
    EXPECT_NEAR(color.r, 0.5f, 1e-4f);
    // Black and white are both opaque, so alpha has to stay at 1 throughout.
    EXPECT_NEAR(color.a, 1.0f, 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(rot, Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
    RunFrames(5);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(pos, Vector3(11.0f, 2.0f, 3.0f));
}

TEST_F(TweenValues, StartIsReadWhenTheTweenStartsAndFromJumpsAtOnce) {
    float late = 0.0f;
    Linear(late, 1.0f, 0.1f).SetDelay(0.1f);
    late = 0.5f;  // changed before the start: the tween begins here
    float from = 2.0f;
    // From swaps the ends: the value jumps to 10 at once and then runs back to the 2 it had.
    Linear(from, 10.0f, 0.1f).From();
    EXPECT_EQ(from, 10.0f);
    float fromBy = 2.0f;
    // With true, the 3 is an offset to the current value, so the jump goes to 2 + 3 = 5.
    Linear(fromBy, 3.0f, 0.1f).From(true);
    EXPECT_EQ(fromBy, 5.0f);
    RunFrames(8);  // 0.06 s into the tween: 0.5 -> 1 at 60%
    EXPECT_NEAR(late, 0.8f, 1e-4f);
    EXPECT_NEAR(from, 2.0f, 1e-4f);
    EXPECT_NEAR(fromBy, 2.0f, 1e-4f);
}

// One way to turn from a yaw of 350 degrees, with the angle expected after half the time.
struct RotateCase {
    RotateMode mode;
    bool relative;
    Vector3 end;
    float halfwayY;  // Euler y read back at half time
};

TEST_F(TweenValues, EulerRotationModes) {
    // For the last two rows the start is added: 350 + 180 = 530, read as 170, and 350 + 45 = 395,
    // read as 35.
    const RotateCase cases[] = {
        {RotateMode::Fast, false, {0.0f, 10.0f, 0.0f}, 0.0f},             // 350 -> 370: through 0
        {RotateMode::FastBeyond360, false, {0.0f, 10.0f, 0.0f}, 180.0f},  // the long way back
        {RotateMode::Fast, true, {0.0f, 360.0f, 0.0f}, 170.0f},           // a relative full turn
        {RotateMode::LocalAxisAdd, false, {0.0f, 90.0f, 0.0f}, 35.0f},
    };
    for (const auto& c : cases) {
        Quaternion rot = Quaternion::Euler(0.0f, 350.0f, 0.0f);
        Tween::ToEuler([&] { return rot; }, [&](Quaternion q) { rot = q; }, c.end, 0.2f, c.mode)
            .SetRelative(c.relative)
            .SetEase(Ease::Linear);
        RunFrames(5);
        // Compares the angles by their wrapped difference, as a yaw of 359.99 is as good as 0.
        EXPECT_NEAR(Mathf::DeltaAngle(rot.eulerAngles().y, c.halfwayY), 0.0f, 0.05f)
            << static_cast<int>(c.mode) << (c.relative ? " relative" : "");
        RunFrames(5);
        // The end angles: 350 + 90 = 440, read as 80, for LocalAxisAdd; back at 350 after the
        // relative full turn; 10 for the others.
        EXPECT_NEAR(Mathf::DeltaAngle(rot.eulerAngles().y, c.mode == RotateMode::LocalAxisAdd
                                                               ? 80.0f
                                                               : (c.relative ? 350.0f : 10.0f)),
                    0.0f, 0.05f);
    }
}

TEST_F(TweenValues, PunchAndShakeReturnToTheStartWithinTheirStrength) {
    const Vector3 base(1.0f, 1.0f, 1.0f);
    // Lets make start a tween on a local vector, runs it to its end and returns the offset from
    // base at each setter call. The frames must run in here, because the accessors refer to locals
    // that are gone after the return.
    auto record = [&](auto make) {
        Vector3 v = base;
        std::vector<Vector3> path;
        make([&] { return v; },
             [&](Vector3 x) {
                 v = x;
                 path.push_back(x - base);
             });
        RunFrames(30);
        return path;
    };
    auto punch = record([](auto get, auto set) {
        Tween::Punch(get, set, Vector3(0.0f, 0.5f, 0.0f), 0.5f, 10, 0.5f).SetEase(Ease::Linear);
    });
    auto shakeWith = [](uint32_t seed) {
        return [seed](auto get, auto set) {
            // Seeds right before the shake, so that a repeated recording starts from the same
            // random state.
            Random::InitState(seed);
            Tween::Shake(get, set, 0.5f, Vector3(0.2f, 0.0f, 0.4f));
        };
    };
    auto shake = record(shakeWith(7));
    for (const auto* path : {&punch, &shake}) {
        // 0.5 s is 25 frames; the other five of the 30 show that nothing is written after the end.
        ASSERT_EQ(path->size(), 25u);
        EXPECT_EQ(path->back(), Vector3::zero());
    }
    float punchHigh = 0.0f, punchLow = 0.0f, shakeMax = 0.0f;
    for (const auto& p : punch) {
        EXPECT_NEAR(p.x, 0.0f, 1e-6f);
        punchHigh = std::max(punchHigh, p.y);
        punchLow = std::min(punchLow, p.y);
    }
    for (const auto& p : shake) {
        EXPECT_LE(std::fabs(p.x), 0.2f + 1e-5f);
        // The strength on y is zero, so that axis must not move at all.
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_LE(std::fabs(p.z), 0.4f + 1e-5f);
        shakeMax = std::max(shakeMax, p.magnitude());
    }
    EXPECT_NEAR(punchHigh, 0.5f, 0.05f);
    EXPECT_LT(punchLow, -0.1f);           // springs back past the start
    // The bound is the strength 0.5 times the elasticity 0.5.
    EXPECT_GE(punchLow, -0.25f - 1e-5f);  // by at most the elasticity
    EXPECT_GT(shakeMax, 0.1f);
    // Seeded: the same seed shakes the same way.
    EXPECT_EQ(record(shakeWith(7)), shake);
    // A different seed must give another path, otherwise the match above would prove nothing.
    EXPECT_NE(record(shakeWith(8)), shake);
}

TEST_F(TweenValues, JumpHopsOnTheWayToItsEnd) {
    Vector3 v;
    std::vector<float> heights;
    // Two hops of height 1 share 0.4 s, so each takes 0.2 s or ten frames.
    Tween::Jump([&] { return v; },
                [&](Vector3 x) {
                    v = x;
                    heights.push_back(x.y);
                },
                Vector3(4.0f, 0.0f, 0.0f), 1.0f, 2, 0.4f)
        .SetEase(Ease::Linear);
    RunFrames(20);
    // One write per frame, so index 4 holds the height after the fifth frame, at 0.1 s.
    ASSERT_EQ(heights.size(), 20u);
    EXPECT_NEAR(heights[4], 1.0f, 1e-4f);   // top of the first hop at 0.1 s
    EXPECT_NEAR(heights[9], 0.0f, 1e-4f);   // landing at 0.2 s
    EXPECT_NEAR(heights[14], 1.0f, 1e-4f);  // second hop
    EXPECT_EQ(v, Vector3(4.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace engine
