/*
 * Pins down the rotation conventions: the order in which Euler angles apply, how they read back,
 * and which way the axes turn. Rotations are mostly compared with SameRotation, since a quaternion
 * and its negative turn things alike, or by where they send the axis vectors. Other tests cover
 * inputs with no clear answer, such as zero vectors, opposite directions and pitch at the poles,
 * where a fixed result or at least a valid unit quaternion is expected. The remaining ones check
 * interpolation, stepping and conversion.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::AngleNear;
using test::SameRotation;
using test::VecNear;

const Vector3 F = Vector3::forward(), B = Vector3::back(), U = Vector3::up(), D = Vector3::down(),
              R = Vector3::right(), L = Vector3::left();

bool HasNaN(const Quaternion& q) {
    return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w);
}

// Where Euler(x, y, z) sends the three axes. The mixed rows only come out this
// way when z is applied first, then x, then y.
TEST(MathQuaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 forward, up, right;
    };
    // In the row with three 90s, right goes to up by z, to forward by x, and back to right by y.
    // That row ends like {90, 0, 0}, because at pitch 90 equal yaw and roll cancel out.
    const Case cases[] = {
        {{0, 0, 0}, F, U, R},
        {{0, 90, 0}, R, U, B},
        {{90, 0, 0}, D, F, R},
        {{0, 0, 90}, F, L, U},
        {{-90, 0, 0}, U, B, R},
        {{0, -90, 0}, L, U, F},
        {{0, 180, 0}, B, U, L},
        {{90, 90, 0}, D, R, B},  // x before y: forward goes down, and stays down
        {{90, 0, 90}, D, L, F},  // z before x: right goes up, then forward
        {{0, 90, 90}, R, F, U},  // z before y: up goes left, then forward
        {{90, 90, 90}, D, F, R},
        {{45, 0, 0},
         Vector3(0, -0.70710678f, 0.70710678f),
         Vector3(0, 0.70710678f, 0.70710678f),
         R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler);
        const Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(VecNear(q * F, c.forward));
        EXPECT_TRUE(VecNear(q * U, c.up));
        EXPECT_TRUE(VecNear(q * R, c.right));
    }
}

TEST(MathQuaternion, EulerIsTheProductOfAxisRotations) {
    Rng rng(2024);
    for (int i = 0; i < 200; ++i) {
        // Two full turns each way cover angles outside one turn, where the quaternion may come out
        // with its sign flipped.
        const float x = rng.Range(-720.0f, 720.0f);
        const float y = rng.Range(-720.0f, 720.0f);
        const float z = rng.Range(-720.0f, 720.0f);
        // The rightmost factor acts first, so this product applies z, then x, then y.
        const Quaternion expected =
            Quaternion::AngleAxis(y, U) * Quaternion::AngleAxis(x, R) * Quaternion::AngleAxis(z, F);
        const Quaternion q = Quaternion::Euler(x, y, z);
        ASSERT_TRUE(SameRotation(q, expected)) << x << ", " << y << ", " << z;
        // SameRotation normalises its inputs and would hide a wrong length, so the unit length is
        // checked on its own.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    }
}

TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Plain rows just wrap: 400 reads as 40 and -10 as 350. At pitch 90 only yaw minus roll
    // survives, so {90, 50, 20} gives y = 30; at -90 it is the sum, so {270, 50, 20} gives y = 70.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-45, -45, -45}, {315, 315, 315}},
        {{10, 400, -10}, {10, 40, 350}},
        {{0, 720, 0}, {0, 0, 0}},
        {{0, -360, 0}, {0, 0, 0}},
        // Pitch beyond +-90 reads back as the equivalent pitch in [-90, 90].
        {{180, 0, 0}, {0, 180, 180}},
        {{120, 0, 0}, {60, 180, 180}},
        {{-120, 10, 0}, {300, 190, 180}},
        // Gimbal lock: z reads 0 and y carries what is left.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{90, 50, 20}, {90, 30, 0}},
        {{-90, 30, 0}, {270, 30, 0}},
        {{-90, 0, 30}, {270, 30, 0}},
        {{270, 50, 20}, {270, 70, 0}},
        // Close to the pole the angles are still resolved.
        {{89.9f, 30, 10}, {89.9f, 30, 10}},
        {{-89.5f, 200, 100}, {270.5f, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.in);
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // AngleNear works modulo 360 and would accept 360 or -90 for 0 or 270, so the range
            // needs its own checks.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_TRUE(AngleNear(e[i], c.out[i], 0.01f)) << "component " << i;
        }
    }
}

TEST(MathQuaternion, EulerAnglesRoundTripNearThePitchPoles) {
    // Several pitches lie so close to a pole that their sine rounds to 1 in float: for 89.9999 it
    // is about 1.5e-12 short of 1. The sine alone therefore cannot tell them from 90.
    const float pitches[] = {90.0f,  -90.0f, 89.9999f, 90.0001f, -89.9999f, -90.0001f,
                             89.99f, 270.0f, 269.999f, 89.0f,    -89.0f,    0.0f};
    const float yaws[] = {0.0f, 37.0f, -120.0f, 359.0f};
    const float rolls[] = {0.0f, 15.0f, -75.0f, 180.0f};
    for (float x : pitches)
        for (float y : yaws)
            for (float z : rolls) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                ASSERT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(e[i], 0.0f);
                    ASSERT_LT(e[i], 360.0f);
                }
                // The rotations are compared, not the angles, because near a pole several sets of
                // angles describe the same rotation.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f))
                    << x << ", " << y << ", " << z << " read " << e;
            }
}

TEST(MathQuaternion, EulerAnglesRoundTripForRandomRotations) {
    Rng rng(99);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = Quaternion::Euler(
            rng.Range(-400.0f, 400.0f), rng.Range(-400.0f, 400.0f), rng.Range(-400.0f, 400.0f));
        ASSERT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.01f));
    }
}

TEST(MathQuaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    struct Case {
        Vector3 forward, up;
        Quaternion expected;
    };
    // Positive pitch looks down, so a forward of (0, -1, 1) is a pitch of 45. With up set to
    // right, a roll of -90 is what carries the up axis there. The lengths of both vectors have no
    // effect.
    const Case cases[] = {
        {F, U, Quaternion::identity()},
        {R, U, Quaternion::Euler(0, 90, 0)},
        {B, U, Quaternion::Euler(0, 180, 0)},
        {Vector3(0, -1, 1), U, Quaternion::Euler(45, 0, 0)},
        {Vector3(0, 0, 3), R, Quaternion::Euler(0, 0, -90)},
        {Vector3(1, 0, 1), Vector3(0, 5, 0), Quaternion::Euler(0, 45, 0)},
        // Up only needs to be in the right half-space, not perpendicular.
        {F, Vector3(0, 1, -1), Quaternion::identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, c.expected));
        EXPECT_TRUE(VecNear(q * F, c.forward.normalized()));
    }
}

TEST(MathQuaternion, LookRotationDegenerateInputs) {
    // The capture must exist before the first call so that both messages land in it.
    ScopedLogCapture capture;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // A length of 1e-6 already counts as zero, so it gives identity and logs the message like a
    // true zero vector.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1e-6f, 0, 0)), Quaternion::identity());
    EXPECT_EQ(capture.sink().Texts(LogLevel::Info),
              (std::vector<std::string>{"Look rotation viewing vector is zero",
                                        "Look rotation viewing vector is zero"}));

    // Forward parallel (or opposite) to up, or a zero up: forward still lands on
    // the direction, by the shortest turn from forward().
    struct Case {
        Vector3 forward, up;
    };
    // In these rows the cross product of up and forward is zero, so normalising it without a check
    // would give NaN.
    const Case cases[] = {{U, U}, {D, U}, {U, D}, {Vector3(0, 3, 0), U},
                          {R, R}, {F, F}, {B, F}, {R, Vector3::zero()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ASSERT_FALSE(HasNaN(q));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Only the forward direction is tested in this loop; the roll around it is left open, as
        // up says nothing about it.
        EXPECT_TRUE(VecNear(q * F, c.forward.normalized()));
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(U), Quaternion::Euler(-90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(D), Quaternion::Euler(90, 0, 0)));
    // The count is still the two from the start: an unusable up vector is handled without a
    // message, unlike a zero forward.
    EXPECT_EQ(capture.sink().Count(LogLevel::Info), 2u);
}

TEST(MathQuaternion, FromToRotationTurnsTheShortestWay) {
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(F, R), Quaternion::Euler(0, 90, 0)));
    // The vectors have different lengths, so both are normalised for the comparison. Their dot
    // product is -3 + 0 + 3 = 0, which makes this a quarter turn about an axis that is not a main
    // one.
    EXPECT_TRUE(VecNear(Quaternion::FromToRotation(Vector3(1, 2, 3), Vector3(-3, 0, 1)) *
                            Vector3(1, 2, 3).normalized(),
                        Vector3(-3, 0, 1).normalized()));
    EXPECT_EQ(Quaternion::FromToRotation(F, F * 4), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), F), Quaternion::identity());
    // For opposite vectors the cross product is zero and many axes are equally short. The test
    // accepts whichever is picked, provided v lands on -v, and (1, 1, 1) covers a direction that
    // lies on no main axis.
    for (const Vector3& v : {F, R, U, Vector3(1, 1, 1)}) {
        const Quaternion q = Quaternion::FromToRotation(v, -v);
        ASSERT_FALSE(HasNaN(q));
        EXPECT_TRUE(VecNear(q * v, -v, 1e-5f));
    }
}

TEST(MathQuaternion, AngleAxisAndBack) {
    // The axis has length 2 and must be normalised first, otherwise the result would not be a
    // plain 90 degree turn.
    const Quaternion q = Quaternion::AngleAxis(90, Vector3(0, 2, 0));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90, 1e-4f);
    EXPECT_TRUE(VecNear(axis, U));
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    // A rotation by 0 has no axis of its own; the right vector is the fixed answer, so callers
    // still get a unit axis.
    EXPECT_EQ(axis, R);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternion, CompositionInverseAndAngle) {
    const Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 5, 60);
    const Vector3 p(1, 2, 3);
    // In a * b the right factor acts first, matching b applied to the point and then a.
    EXPECT_TRUE(VecNear((a * b) * p, a * (b * p), 1e-5f));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
    EXPECT_TRUE(VecNear(Quaternion::Inverse(a) * (a * p), p, 1e-5f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    // 270 degrees one way is 90 the other, and Angle reports the smaller.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90, 1e-3f);
    // Exactly 0 is required, although the dot product of a quaternion with itself can round to
    // slightly off 1.
    EXPECT_EQ(Quaternion::Angle(a, a), 0);
    Quaternion c = a;
    c *= b;
    EXPECT_EQ(c, a * b);
}

TEST(MathQuaternion, EqualityIsApproximateAndSignSensitive) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    // A roll difference of 0.01 degrees changes the dot product by about 4e-9, below float
    // precision near 1, while one degree changes it by about 4e-5. EXPECT_EQ on quaternions in
    // these tests has the same slack.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    // The negated quaternion is the same rotation, as the zero angle on the next line shows, yet
    // it is not equal. Use Angle or SameRotation to compare rotations.
    EXPECT_FALSE(q == neg);
    EXPECT_EQ(Quaternion::Angle(q, neg), 0);
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(MathQuaternion, LerpAndSlerpClampTAndTakeTheShortWay) {
    const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    // Both functions have the same signature, so one loop of pointers runs the shared checks on
    // each.
    for (auto lerp : {&Quaternion::Lerp, &Quaternion::Slerp}) {
        EXPECT_EQ(lerp(a, b, -1), a);
        EXPECT_EQ(lerp(a, b, 0), a);
        EXPECT_EQ(lerp(a, b, 1), b);
        EXPECT_EQ(lerp(a, b, 3), b);
        // By symmetry both methods meet at the halfway point. At 0.25 they differ, with Lerp near
        // 21.6 degrees and Slerp at 22.5, so that value is tested for Slerp alone below.
        EXPECT_TRUE(SameRotation(lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
        // The negated end is the same rotation; interpolation must not go the long way.
        const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
        EXPECT_TRUE(SameRotation(lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    }
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));
    // Going past the end along a straight line leaves the unit sphere: 2b - a has a squared length
    // of about 2.17 here. The result must therefore be normalised.
    EXPECT_NEAR(
        Quaternion::Dot(Quaternion::LerpUnclamped(a, b, 2), Quaternion::LerpUnclamped(a, b, 2)), 1,
        1e-5f);
}

TEST(MathQuaternion, RotateTowardsStepsByAtMostTheDelta) {
    const Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30, 1e-2f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    // The step of 200 exceeds the 90 degree gap, so it stops at the target instead of passing it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
    // A negative step turns away from the target, 30 degrees to the other side of the start.
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(from, to, -30), Quaternion::Euler(0, -30, 0)));
    // Equal inputs have an angle of 0, and dividing the step by it would not give a usable
    // fraction.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(MathQuaternion, NormalizeAndConversions) {
    const Quaternion q(0, 2, 0, 2);
    EXPECT_TRUE(SameRotation(q.normalized(), Quaternion::Euler(0, 90, 0)));
    // A zero quaternion has no direction to scale up, so identity is returned rather than NaN.
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity());
    const Quaternion e = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(Quaternion::FromGlm(e.ToGlm()), e);
    // Rotating through glm gives the same vector, so the conversion needs no change of sign or
    // handedness.
    EXPECT_TRUE(VecNear(Vector3::FromGlm(e.ToGlm() * glm::vec3(1, 2, 3)), e * Vector3(1, 2, 3)));
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace engine
