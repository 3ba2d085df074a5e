/*
 * Pins down the scalar maths helpers, mostly through tables of inputs and expected results that
 * include halves, signed zeros, NaN, infinities and the limits of int. The angle tests check that
 * interpolation takes the short way round and may leave the 0 to 360 range. The SmoothDamp tests
 * step a simulation in which the caller keeps the value and velocity from call to call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = Mathf::Infinity;

TEST(MathMathf, ConstantsMatchTheEngineDefinitions) {
    // This is the smallest normal float, not the gap between 1 and the next float, which is about
    // 1.2e-7.
    EXPECT_EQ(Mathf::Epsilon, 1.17549435e-38f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathMathf, RoundHalvesToEven) {
    struct Case {
        float in, out;
    };
    // 0.49999997 is the float just below 0.5: adding 0.5 in float gives exactly 1, so rounding by
    // floor(x + 0.5) would fail that row. From 8388608 upwards floats have no fraction, and
    // 8388609 must come back unchanged.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, -0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {0.49999997f, 0.0f},
        {0.50000006f, 1.0f},
        {3.7f, 4.0f},
        {-3.7f, -4.0f},
        {-0.2f, -0.0f},
        {8388609.0f, 8388609.0f},
        {1e20f, 1e20f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const float r = Mathf::Round(c.in);
        EXPECT_EQ(r, c.out);
        // -0.0f equals 0.0f, so the comparison above cannot see a lost sign. The rows for -0.5 and
        // -0.2 depend on this check.
        EXPECT_EQ(std::signbit(r), std::signbit(c.out));
    }
    EXPECT_EQ(Mathf::Round(kInf), kInf);
    // NaN is not equal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(Mathf::Round(kNaN)));
}

TEST(MathMathf, ToIntCastsRoundTheirWayAndSaturate) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    // Casting NaN or an out-of-range float to int is undefined in C++, so these results need a
    // check before the cast: NaN gives 0, and 3e9, above 2147483647, gives INT_MAX.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {-2.5f, -2, -3, -2},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {kNaN, 0, 0, 0},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        // 2^31 itself does not fit; the float just below it and -2^31 do.
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
}

TEST(MathMathf, ApproximatelyIsRelativeAndNearlyExactAtZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: at 1e6 a gap of 0.5 passes and 2 fails, while at 1 a
    // gap of 1e-5 already fails.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {-1.0f, 1.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, -0.0f, true},
        // Near zero only differences below 8 * Epsilon count as equal.
        {0.0f, 1e-7f, false},
        {0.0f, 1e-38f, true},
        {kNaN, kNaN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // The swapped call makes sure that the order of the arguments does not matter.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathMathf, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // A range given backwards still works: (9 - 4) / (2 - 4) is -2.5, which clamps to 0.
    EXPECT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 9.0f), 0.0f);
    // A range of zero width would divide 0 by 0; the expected answer is 0, not NaN.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // The smooth curve 3t² - 2t³ is 0.5 at t = 0.5, so the midpoint is the same as for a straight
    // line.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp01(-3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(MathMathf, SignIsOneForZero) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(MathMathf, RepeatAndPingPongWrapNegativeAndLargeInputs) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat subtracts whole lengths rounded down, so -0.5 with length 2 becomes -0.5 + 2 = 1.5.
    // PingPong has a period of twice the length: -0.5 wraps to 3.5 of 4, which is 1.5 past the
    // turn and gives 2 - 1.5 = 0.5. At t = 2 Repeat is back at 0 while PingPong is at its peak.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f},  {1.0f, 2.0f, 1.0f, 1.0f},  {2.0f, 2.0f, 0.0f, 2.0f},
        {3.0f, 2.0f, 1.0f, 1.0f},  {4.0f, 2.0f, 0.0f, 0.0f},  {5.5f, 2.0f, 1.5f, 1.5f},
        {-1.0f, 2.0f, 1.0f, 1.0f}, {-2.0f, 2.0f, 0.0f, 2.0f}, {-0.5f, 2.0f, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
    // Rounding can land exactly on length; the result stays inside [0, length].
    const float r = Mathf::Repeat(-1e-8f, 360.0f);
    // Floats just below 360 are about 3e-5 apart, so 360 - 1e-8 rounds to 360 itself. A caller may
    // not rely on the result being below length.
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 360.0f);
}

TEST(MathMathf, DeltaAngleIsTheShortestWayInHalfOpenRange) {
    struct Case {
        float current, target, delta;
    };
    // The range is (-180, 180], so a half turn reads 180 in both directions. A target of 181 is
    // 181 - 360 = -179 away.
    const Case cases[] = {
        {0, 90, 90},   {90, 0, -90},  {0, 270, -90},  {350, 10, 20},   {10, 350, -20},
        {0, 180, 180}, {180, 0, 180}, {0, -180, 180}, {0, 540, 180},   {0, 360, 0},
        {720, 0, 0},   {-45, 45, 90}, {0, 181, -179}, {0, -179, -179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }
}

TEST(MathMathf, AngleInterpolationGoesTheShortWay) {
    // The result is start plus part of the short difference, 350 + 20 * 0.5, and is not wrapped
    // back to 0. The next line goes below zero for the same reason.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 covers the gap of 20, so the target comes back as it was given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathMathf, SmoothDampConvergesWithoutOvershoot) {
    float current = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // Velocity is passed by reference and carries the motion between calls, so the same
        // variable must be used throughout. 200 steps of 0.02 make 4 seconds, many times the
        // smoothing time of 0.3.
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(current, 10.0f);
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    // A velocity that would carry past the target stops exactly on it.
    current = 0.0f;
    // At this speed one step of 0.02 would cover about 20 units towards a target 1 away.
    velocity = 1000.0f;
    current = Mathf::SmoothDamp(current, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(current, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathMathf, SmoothDampMaxSpeedLimitsTheApproach) {
    float free = 0.0f, freeVelocity = 0.0f;
    float capped = 0.0f, cappedVelocity = 0.0f;
    for (int i = 0; i < 50; ++i) {
        free = Mathf::SmoothDamp(free, 100.0f, freeVelocity, 1.0f, Mathf::Infinity, 0.02f);
        capped = Mathf::SmoothDamp(capped, 100.0f, cappedVelocity, 1.0f, 5.0f, 0.02f);
        ASSERT_LE(cappedVelocity, 5.0f);
    }
    EXPECT_GT(free, 50.0f);
    // 50 steps of 0.02 make one second, so a speed of at most 5 cannot cover 5 units, while the
    // free run is past halfway.
    EXPECT_LT(capped, 5.0f);
}

TEST(MathMathf, SmoothDampWithZeroStepStaysFinite) {
    float velocity = 0.0f;
    // Deriving a velocity by dividing by the step would be 0 / 0 here. With no time passing, the
    // value must stay put and the velocity must stay a number.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_FALSE(std::isnan(velocity));
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 3.0f, velocity, 0.0f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(MathMathf, SmoothDampAngleCrossesZeroTheShortWay) {
    float angle = 350.0f, velocity = 0.0f;
    for (int i = 0; i < 300; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
        // The returned angle is fed back unwrapped, so it climbs from 350 towards 370, which is
        // the same direction as 10. Dropping below 350 would mean going the long way or wrapping
        // at 360.
        ASSERT_GE(angle, 350.0f);
    }
    EXPECT_NEAR(angle, 370.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
