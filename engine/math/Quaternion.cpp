#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "engine/log/Debug.h"

namespace engine {

namespace {

/// Degrees wrapped into [0, 360), never -0 and never 360 after the float cast.
float WrapDegrees(double radians) {
    double deg = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (deg < 0.0) deg += 360.0;
    const float f = static_cast<float>(deg);
    return (f >= 360.0f || f == 0.0f) ? 0.0f : f;
}

/// The quaternion of an orthonormal basis given as the columns (right, up, forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Take the root of the largest diagonal combination, so it is never near zero.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

std::string Quaternion::ToString() const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << q.ToString();
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // qy * qx * qz expanded; half angles in double so whole-degree inputs stay exact.
    constexpr double kHalfRad = 3.14159265358979323846 / 360.0;
    const double hx = xDeg * kHalfRad, hy = yDeg * kHalfRad, hz = zDeg * kHalfRad;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz),
            static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz),
            static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    // The rotation matrix is Ry * Rx * Rz; its entries give the three angles.
    // Double precision keeps y and z accurate close to the pitch poles.
    const double qx = x, qy = y, qz = z, qw = w;
    const double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (!(n > 1e-30)) return Vector3::zero();
    const double s = 2.0 / n;  // also normalises a non-unit quaternion
    const double r00 = 1.0 - s * (qy * qy + qz * qz);
    const double r01 = s * (qx * qy - qw * qz);
    const double r02 = s * (qx * qz + qw * qy);
    const double r10 = s * (qx * qy + qw * qz);
    const double r11 = 1.0 - s * (qx * qx + qz * qz);
    const double r12 = s * (qy * qz - qw * qx);
    const double r22 = 1.0 - s * (qx * qx + qy * qy);

    // r12 = -sin(x), (r10, r11) = cos(x) * (sin z, cos z), (r02, r22) = cos(x) * (sin y, cos y).
    const double cosX = std::hypot(r10, r11);
    const double ex = std::atan2(-r12, cosX);
    double ey, ez;
    if (cosX > 1e-6) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: only y - z (pitch +90) or y + z (pitch -90) is defined.
        ez = 0.0;
        ey = r12 < 0.0 ? std::atan2(r01, r00) : std::atan2(-r01, r00);
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const float mag = axis.magnitude();
    if (!(mag > Mathf::Epsilon)) return identity();
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = normalized();
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDeg = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(1.0f - cw * cw);
    axis =
        sinHalf > 1e-6f ? Vector3(q.x / sinHalf, q.y / sinHalf, q.z / sinHalf) : Vector3::right();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        Debug::Log("Look rotation viewing vector is zero");
        return identity();
    }
    const Vector3 r = Vector3::Cross(upwards, f);
    const float rMag = r.magnitude();
    // Up parallel to forward (or zero) leaves no plane to fix the roll.
    if (!(rMag > 1e-6f)) return FromToRotation(Vector3::forward(), f);
    const Vector3 right = r / rMag;
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (cross, 1 + dot) normalised has half the angle.
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (!(mag >= Mathf::Epsilon)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    const float k = n >= Mathf::Epsilon ? 1.0f / n : 1.0f;
    return {-q.x * k, -q.y * k, -q.z * k, q.w * k};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float ta = 1.0f - t, tb = t * sign;
    return Normalize(
        {a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosTheta = Dot(a, b);
    Quaternion end = b;
    if (cosTheta < 0.0f) {
        cosTheta = -cosTheta;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // Close rotations: sin(theta) would vanish; the linear blend is exact enough.
    if (cosTheta > 0.9995f) return LerpUnclamped(a, end, t);
    const float theta = std::acos(Mathf::Min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
