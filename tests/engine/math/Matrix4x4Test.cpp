/*
 * Checks that matrices built from position, rotation and scale act on points as the separate parts
 * would, and can be inverted and taken apart again. Draw supplies random transforms from
 * generators with fixed seeds, and MatrixNear compares all 16 elements within a tolerance. Further
 * tests cover the projection matrices, LookAt and the conversion to and from glm.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::SameRotation;
using test::VecNear;

::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    // The test is written as a negated <= so that a NaN element counts as a difference; a plain >
    // would let it pass.
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a[i] - b[i]) <= tol))
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << a[i] << " vs " << b[i] << "\n"
                   << a << "vs\n"
                   << b;
    return ::testing::AssertionSuccess();
}

struct RandomTRS {
    Vector3 pos, scale;
    Quaternion rot;
};

RandomTRS Draw(Rng& rng) {
    RandomTRS t;
    t.pos = {rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f)};
    // C++ leaves the order in which call arguments are evaluated open, so one seed may give these
    // three angles in another order on another compiler. The braced lists for pos and scale are
    // evaluated left to right.
    t.rot = Quaternion::Euler(rng.Range(-180.0f, 180.0f), rng.Range(-180.0f, 180.0f),
                              rng.Range(-180.0f, 180.0f));
    // Scales stay at 0.2 or more, which keeps the matrix invertible and gives the tests positive
    // signs to start from.
    t.scale = {rng.Range(0.2f, 3.0f), rng.Range(0.2f, 3.0f), rng.Range(0.2f, 3.0f)};
    return t;
}

TEST(MathMatrix4x4, TRSScalesThenRotatesThenTranslates) {
    const Vector3 pos(1, 2, 3), scale(2, 3, 4);
    const Quaternion rot = Quaternion::Euler(30, 60, 90);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p(0.5f, -1, 2);
    // Scale works along the object's own axes, so it must come before the rotation; with this
    // uneven scale, swapping the two gives another point.
    EXPECT_TRUE(VecNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p), 1e-5f));
    EXPECT_TRUE(VecNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), 1e-5f));
    // A direction has no place, so pos is absent from the expected value.
    EXPECT_TRUE(VecNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), 1e-5f));
    EXPECT_TRUE(MatrixNear(
        m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale), 1e-5f));
    // Column-major: the translation is the last column, element (row, 3).
    EXPECT_EQ(m(0, 3), 1);
    EXPECT_EQ(m(1, 3), 2);
    EXPECT_EQ(m(2, 3), 3);
    // The flat index is column * 4 + row, so row 0 of column 3 is element 12.
    EXPECT_EQ(m[12], 1);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    // With this bottom row the w of a transformed point is 1, which is why MultiplyPoint and
    // MultiplyPoint3x4 agreed above.
    EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
    EXPECT_EQ(m.GetPosition(), pos);
}

TEST(MathMatrix4x4, InverseOfTRSRoundTrips) {
    Rng rng(7);
    for (int i = 0; i < 100; ++i) {
        const RandomTRS t = Draw(rng);
        const Matrix4x4 m = Matrix4x4::TRS(t.pos, t.rot, t.scale);
        const Matrix4x4 inv = m.inverse();
        ASSERT_TRUE(MatrixNear(m * inv, Matrix4x4::identity(), 1e-4f));
        ASSERT_TRUE(MatrixNear(inv * m, Matrix4x4::identity(), 1e-4f));
        const Vector3 p(rng.Range(-10.0f, 10.0f), rng.Range(-10.0f, 10.0f), 0.5f);
        ASSERT_TRUE(VecNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
        // The inverse of a TRS is the reversed TRS of the inverses.
        const Matrix4x4 reversed =
            Matrix4x4::Scale(Vector3(1 / t.scale.x, 1 / t.scale.y, 1 / t.scale.z)) *
            Matrix4x4::Rotate(Quaternion::Inverse(t.rot)) * Matrix4x4::Translate(-t.pos);
        ASSERT_TRUE(MatrixNear(inv, reversed, 1e-4f));
    }
}

TEST(MathMatrix4x4, RotationAndLossyScaleRebuildTheTRS) {
    Rng rng(11);
    for (int i = 0; i < 100; ++i) {
        RandomTRS t = Draw(rng);
        // One negative scale shows as a negative determinant, and the result is expected on x. Two
        // negative scales equal a half turn and could not be told from a rotation.
        if (i % 3 == 0) t.scale.x = -t.scale.x;  // one mirrored axis is recoverable
        const Matrix4x4 m = Matrix4x4::TRS(t.pos, t.rot, t.scale);
        ASSERT_TRUE(VecNear(m.lossyScale(), t.scale, 1e-4f));
        ASSERT_TRUE(SameRotation(m.rotation(), t.rot, 0.01f));
        ASSERT_TRUE(
            MatrixNear(Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale()), m, 1e-4f));
    }
    // A zero matrix has no axis directions to read, so identity is the expected fallback.
    EXPECT_EQ(Matrix4x4::zero().rotation(), Quaternion::identity());
}

TEST(MathMatrix4x4, SingularInverseIsZeroAndTransposeSwaps) {
    // Scaling y by 0 flattens space and cannot be undone. The inverse is then the zero matrix, so
    // callers can detect this without meeting infinities.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.determinant(), 0);
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero());
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 3));
    // The determinant is the product of the scales, 1 * 2 * 3; rotation and translation do not
    // change it.
    EXPECT_NEAR(m.determinant(), 6, 1e-4f);
    const Matrix4x4 t = m.transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(MathMatrix4x4, PerspectiveMapsTheClipPlanesToMinusOneAndOne) {
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // The camera looks along negative z, so the near plane lies at z = -0.3. MultiplyPoint is
    // needed because a perspective result must be divided by w.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000)).z, 1, 1e-4f);
    // The top edge of the view at distance d is at d * tan(30 degrees).
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, std::tan(30 * Mathf::Deg2Rad) * 5, -5)).y, 1, 1e-4f);
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    // The point sits on the right, bottom and near limits, which map to 1, -1 and -1.
    EXPECT_TRUE(VecNear(o.MultiplyPoint(Vector3(2, -1, -0.1f)), Vector3(1, -1, -1), 1e-5f));
}

TEST(MathMatrix4x4, LookAtPlacesTheObjectFacingTheTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, -5), Vector3(5, 0, -5), Vector3::up());
    // The matrix places an object and is not a view matrix: one unit along its own forward axis
    // ends one unit from (0, 0, -5) towards the target, at (1, 0, -5).
    EXPECT_TRUE(VecNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3(1, 0, -5), 1e-5f));
    EXPECT_TRUE(VecNear(m.MultiplyVector(Vector3::up()), Vector3::up(), 1e-5f));
}

TEST(MathMatrix4x4, GlmConversionKeepsTheLayout) {
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(5, 6, 7), Vector3::one());
    const glm::mat4 g = m.ToGlm();
    EXPECT_EQ(g[3][0], 1);  // glm indexes [column][row]
    EXPECT_EQ(g[3][2], 3);
    EXPECT_TRUE(Matrix4x4::FromGlm(g) == m);
    const Vector4 v(1, 2, 3, 1);
    // Equal layout alone does not prove equal multiplication, so the product with a vector is
    // compared as well.
    EXPECT_EQ(Vector4::FromGlm(g * v.ToGlm()), m * v);
}

}  // namespace
}  // namespace engine
