#pragma once
// Tolerance comparisons for the math tests, printing both values on failure.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline ::testing::AssertionResult VecNear(const Vector3& actual, const Vector3& expected,
                                          float tol = 1e-5f) {
    const Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tol && std::fabs(d.y) <= tol && std::fabs(d.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

/// Same rotation (q and -q both count), within tolDeg degrees. Measured by the
/// chord |a - b| = 2 sin(angle / 4), which stays precise for tiny angles.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolDeg = 0.01f) {
    const Quaternion a = actual.normalized(), b = expected.normalized();
    const double sign = Quaternion::Dot(a, b) < 0.0f ? -1.0 : 1.0;
    const double dx = a.x - sign * b.x, dy = a.y - sign * b.y, dz = a.z - sign * b.z,
                 dw = a.w - sign * b.w;
    const double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    const double angle = 4.0 * std::asin(std::fmin(chord / 2.0, 1.0)) * 180.0 / 3.14159265358979;
    if (angle <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " deg: actual "
                                         << actual << " expected " << expected;
}

/// Angles equal modulo 360, within tol degrees.
inline ::testing::AssertionResult AngleNear(float actual, float expected, float tol = 1e-3f) {
    if (std::fabs(Mathf::DeltaAngle(actual, expected)) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "angle " << actual << " expected " << expected;
}

}  // namespace engine::test
