/*
 * Fixes the numeric contract of the float vector types: where short vectors count as zero, how
 * loose equality is, and what interpolation, angles and indexing do at their limits. The zero
 * thresholds are tested from both sides, so changing a constant or swapping a comparison in the
 * vector code shows up here. Vector equality is itself tolerant, so the vector comparisons in
 * these tests accept tiny differences; where an exact result matters, components are compared one
 * by one. The 2D and 4D types are held to the same limits as the 3D type wherever they are tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::VecNear;

// The value types are usable in constant expressions.
static_assert(Vector3::Dot(Vector3::up() * 2, Vector3::up()) == 2);
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()).z == 1);
// Lerp clamps its factor, so 3 acts as 1 and lands on the end value.
static_assert(Vector2::Lerp(Vector2::zero(), Vector2::one(), 3).x == 1);
// With equal ends InverseLerp has a zero range to divide by, and the agreed answer is 0.
static_assert(Mathf::Clamp01(-1.0f) == 0 && Mathf::InverseLerp(1, 1, 1) == 0);

TEST(MathVector, AxisConstantsAreLeftHandedYUp) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(-Vector3::right(), Vector3::left());
    EXPECT_EQ(-Vector3::up(), Vector3::down());
    EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
}

TEST(MathVector, NormalisingAtOrBelowOneHundredThousandthGivesZero) {
    struct Case {
        Vector3 in;
        bool unit;
    };
    // The limit applies to the length, not to single components. (7e-6, 7e-6) has length 9.9e-6
    // and becomes zero, while (8e-6, 8e-6) has length 1.13e-5 and becomes a unit vector. Exactly
    // 1e-5 still gives zero.
    const Case cases[] = {
        {{1e-5f, 0, 0}, false},       {{0, 0, -1e-5f}, false},  {{7e-6f, 7e-6f, 0}, false},
        {{8e-6f, 8e-6f, 0}, true},    {{1.01e-5f, 0, 0}, true}, {{0, 0, 0}, false},
        {{1e-20f, 1e-20f, 0}, false}, {{3, 4, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        const Vector3 n = c.in.normalized();
        if (c.unit) {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-6f);
            EXPECT_TRUE(VecNear(n * c.in.magnitude(), c.in, 1e-6f));
        } else {
            // Compared by component, since the tolerant vector equality would also accept a small
            // leftover such as 1e-6.
            EXPECT_EQ(n.x, 0.0f);
            EXPECT_EQ(n.y, 0.0f);
            EXPECT_EQ(n.z, 0.0f);
        }
        Vector3 inPlace = c.in;
        inPlace.Normalize();
        // A tolerance of zero holds the in-place form to the same result as the copying one.
        EXPECT_TRUE(VecNear(inPlace, n, 0.0f));
    }
    EXPECT_EQ(Vector2(1e-5f, 0).normalized().x, 0.0f);
    EXPECT_EQ(Vector2(1.01e-5f, 0).normalized().x, 1.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 1e-5f).normalized().w, 0.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 1.01e-5f).normalized().w, 1.0f);
}

TEST(MathVector, EqualityToleratesSquaredDistanceBelowOneTenBillionth) {
    // An offset of 9e-6 squares to 8.1e-11, below the limit of 1e-10; the next line's 2e-5 squares
    // to 4e-10, above it. Equality of this kind is not transitive, since several small steps can
    // add up to a visible one.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1 + 9e-6f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1 + 2e-5f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.1f));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(7e-6f, 7e-6f, 0));   // 0.98e-10
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(8e-6f, 8e-6f, 0));  // 1.28e-10
    EXPECT_TRUE(Vector2(0, 0) == Vector2(9e-6f, 0));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(2e-5f, 0));
    EXPECT_TRUE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 9e-6f));
    EXPECT_FALSE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 2e-5f));
}

TEST(MathVector, AngleIsUnsignedDegreesAndZeroForDegenerateVectors) {
    struct Case {
        const char* name;
        Vector3 a, b;
        float angle;
    };
    // The cut-off is on the product of the two lengths. Two vectors of 1e-7 give 1e-14 and keep
    // their angle; two of 1e-8 give 1e-16 and report 0, as does 1e-16 paired with a unit vector.
    const Case cases[] = {
        {"zero and unit", Vector3::zero(), Vector3::forward(), 0},
        {"both zero", Vector3::zero(), Vector3::zero(), 0},
        {"parallel", Vector3::forward(), Vector3(0, 0, 5), 0},
        {"opposite", Vector3::forward(), Vector3::back(), 180},
        {"perpendicular", Vector3::right(), Vector3::forward(), 90},
        {"45 degrees", Vector3(1, 0, 0), Vector3(1, 1, 0), 45},
        // Short vectors still have a direction while |a| * |b| >= 1e-15...
        {"short", Vector3(1e-4f, 0, 0), Vector3(0, 1e-4f, 0), 90},
        {"short opposite", Vector3(1e-7f, 0, 0), Vector3(-1e-7f, 0, 0), 180},
        // ...and count as zero below it.
        {"tiny", Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0), 0},
        {"tiny and unit", Vector3(1e-16f, 0, 0), Vector3(0, 1, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.angle, 1e-3f);
        // Swapping the arguments must not change the result, because this angle carries no sign.
        EXPECT_NEAR(Vector3::Angle(c.b, c.a), c.angle, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2(-3, 0)), 180, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(0, 2)), 45, 1e-3f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0);
    EXPECT_NEAR(Vector2::Angle(Vector2(1e-7f, 0), Vector2(0, 1e-7f)), 90, 1e-3f);
    EXPECT_EQ(Vector2::Angle(Vector2(1e-8f, 0), Vector2(0, 1e-8f)), 0);
    // A rounding overshoot of the cosine past 1 is clamped, not NaN.
    const Vector3 v(0.1f, 0.2f, 0.3f);
    for (float k : {3.0f, 7.0f, 1e3f, 1e-3f}) {
        const float angle = Vector3::Angle(v, v * k);
        EXPECT_FALSE(std::isnan(angle));
        // The bound is loose because the arc cosine is steep near 1: a cosine off by 1e-7 already
        // gives about 4.5e-4 radians, or 0.026 degrees.
        EXPECT_LT(angle, 0.05f);
    }
}

TEST(MathVector, SignedAngleFollowsTheAxis) {
    // The sign says whether the cross product of the two vectors points along the axis or against
    // it. Forward x right = up, so the turn is positive about up and negative about down.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()),
                    -90);
    // An axis perpendicular to the turn's normal gives the positive angle.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::right()),
                    90);
    // In 2D there is no axis to pass; counter-clockwise, from x towards y, is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90);
}

TEST(MathVector, LerpClampsAndUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(10, 20, -10);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 5, -2.5f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // The unclamped form carries on past the end: twice (10, 20, -10).
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, -20));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 2), 5.0f), Vector2(2, 2));
    EXPECT_EQ(Vector4::Lerp(Vector4(0, 0, 0, 0), Vector4(2, 2, 2, 2), -5.0f), Vector4::zero());
}

TEST(MathVector, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // The target is only 2 away and the step is 3, so the result stops on the target instead of
    // passing it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(2, 0, 0), 3), Vector3(2, 0, 0));
    // Already there with no step to take: the distance is zero, and dividing by it would give NaN.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 0), Vector3::one());
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4), Vector2(0, 4));
    // The length is 5, so halving every component reaches 2.5 and keeps the direction. The next
    // line shows that a shorter vector is not stretched up to the limit.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 10), Vector3(3, 4, 0));
}

TEST(MathVector, ProjectionsReflectionAndScale) {
    const Vector3 v(3, 4, 5);
    // The length of the second vector must cancel out: dot = 8, divided by the squared length 4,
    // times 2 gives 4.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5));
    // A zero normal defines no plane, so nothing is removed and the vector comes back whole. This
    // matches the zero projection above.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2, 0, -1)), Vector3(6, 0, -5));
    EXPECT_EQ(Vector3::Min(v, Vector3(4, 0, 9)), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Max(v, Vector3(4, 0, 9)), Vector3(4, 4, 9));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5);
}

TEST(MathVector, RotateTowardsTurnsByTheAngleAndStepsTheLength) {
    const Vector3 r =
        Vector3::RotateTowards(Vector3::forward(), Vector3(5, 0, 0), 45 * Mathf::Deg2Rad, 1.0f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::forward()), 45, 1e-3f);
    // Length and angle move separately: from length 1 towards 5 with at most 1 of change gives 2,
    // while the direction covers 45 of the 90 degrees.
    EXPECT_NEAR(r.magnitude(), 2, 1e-5f);
    // Limits of 10 radians and 10 units are far more than needed, and the result must still stop
    // at the target.
    EXPECT_TRUE(VecNear(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10, 10),
                        Vector3::right()));
    // Opposite directions still turn (about some perpendicular).
    const Vector3 o =
        Vector3::RotateTowards(Vector3::forward(), Vector3::back(), 90 * Mathf::Deg2Rad, 0);
    // Only the angle is checked, since many perpendicular directions are equally valid here.
    EXPECT_NEAR(Vector3::Angle(o, Vector3::forward()), 90, 1e-3f);
}

TEST(MathVector, SmoothDampConvergesOnTheTarget) {
    Vector3 current(0, 0, 0), velocity;
    const Vector3 target(4, -2, 7);
    // 200 steps of 0.02 s make 4 s, sixteen times the smoothing time. The velocity is kept between
    // calls, so each caller needs its own variable that lives across the steps.
    for (int i = 0; i < 200; ++i)
        current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    EXPECT_TRUE(VecNear(current, target, 1e-3f));
    EXPECT_LT(velocity.magnitude(), 1e-2f);

    Vector2 c2(0, 0), v2;
    for (int i = 0; i < 200; ++i)
        c2 = Vector2::SmoothDamp(c2, Vector2(3, 3), v2, 0.25f, Mathf::Infinity, 0.02f);
    EXPECT_TRUE(c2 == Vector2(3, 3));

    // The speed cap applies to the length, not per axis.
    Vector3 capped, cappedVelocity;
    // Capping each axis at 2 would allow a diagonal speed of 2.83 and fail the check. It is made
    // after every step, because a single look at the end could miss an earlier peak.
    for (int i = 0; i < 20; ++i) {
        capped =
            Vector3::SmoothDamp(capped, Vector3(100, 100, 0), cappedVelocity, 1.0f, 2.0f, 0.02f);
        ASSERT_LE(cappedVelocity.magnitude(), 2.0f);
    }
}

TEST(MathVector, ConversionsKeepSharedComponents) {
    const Vector3 v3(1, 2, 3);
    EXPECT_EQ(Vector2(v3), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector2(1, 2), 5), Vector3(1, 2, 5));
    EXPECT_EQ(Vector4(v3, 1), Vector4(1, 2, 3, 1));
    // The w component is dropped, not divided by: the result is (1, 2, 3), not (0.25, 0.5, 0.75).
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), v3);
    EXPECT_EQ(Vector2(Vector4(1, 2, 3, 4)), Vector2(1, 2));
    EXPECT_EQ(Vector3::FromGlm(v3.ToGlm()), v3);
    EXPECT_EQ(Vector2::FromGlm(glm::vec2(5, 6)), Vector2(5, 6));
    EXPECT_EQ(Vector4::FromGlm(Vector4(1, 2, 3, 4).ToGlm()), Vector4(1, 2, 3, 4));
    const Vector2 widened = Vector2Int(3, -4);
    EXPECT_EQ(widened, Vector2(3, -4));
    // Floor goes towards negative infinity, so -1.5 becomes -2, where a plain integer cast would
    // give -1.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(1.5f, -1.5f, 2)), Vector3Int(1, -2, 2));
    // Halves round to the even neighbour: 2.5 goes down to 2 and 3.5 goes up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
}

TEST(MathVector, OperatorsAndIndexing) {
    Vector3 v(1, 2, 3);
    v += Vector3(1, 1, 1);
    v *= 2;
    v -= Vector3(0, 0, 8);
    // Traced: (2, 3, 4), then (4, 6, 8), then (4, 6, 0).
    EXPECT_EQ(v, Vector3(4, 6, 0));
    EXPECT_EQ(v / 2, Vector3(2, 3, 0));
    EXPECT_EQ(0.5f * v, Vector3(2, 3, 0));
    // Multiplying two vectors works per component and is not a dot product.
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    // The non-const index returns a reference, so this writes z.
    v[2] = 9;
    EXPECT_EQ(v[0], 4);
    EXPECT_EQ(v[1], 6);
    EXPECT_EQ(v[2], 9);
    EXPECT_EQ(v.ToString(), "(4.00, 6.00, 9.00)");
    EXPECT_EQ(Vector2(0.5f, -1).ToString(), "(0.50, -1.00)");
}

TEST(MathVector, BadIndexLogsAndReadsTheFirstComponent) {
    // The capture has to exist before the bad reads, so that their errors land in its sink.
    ScopedLogCapture capture;
    const Vector3 v(7, 8, 9);
    EXPECT_EQ(v[3], 7);
    EXPECT_EQ(Vector2(5, 6)[-1], 5);
    // The messages come in call order, one for each bad read, and each names its own type. Both an
    // index past the end and a negative one are covered.
    EXPECT_EQ(capture.sink().Texts(LogLevel::Error),
              (std::vector<std::string>{"Invalid Vector3 index!", "Invalid Vector2 index!"}));
}

}  // namespace
}  // namespace engine
