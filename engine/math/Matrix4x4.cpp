/*
 * Builds, decomposes and multiplies column-major matrices. TRS is the base for the object
 * matrices: LookAt turns a direction into a quaternion and passes it on, while rotation and
 * lossyScale read the same columns back. Projections, determinants and inverses go through GLM,
 * with the converting constructor and ToGlm as the bridge. The functions share no state beyond the
 * matrix itself.
 */
#include "engine/math/Matrix4x4.h"

#include <ostream>

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

// GLM also indexes as g[column][row], so elements copy across without a transpose.
Matrix4x4::Matrix4x4(const glm::mat4& g) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m[c * 4 + r] = g[c][r];
}

glm::mat4 Matrix4x4::ToGlm() const {
    glm::mat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m[c * 4 + r];
    return g;
}

// Each braced group is one column: a rotated basis axis times its scale. The formula assumes a
// unit q, as nothing here normalises it. A 90 degree turn about y has y = w = 0.7071, so yy = wy =
// 1 and the z column becomes (s.z, 0, 0): forward turns to +x.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {{(1.0f - (yy + zz)) * s.x, (xy + wz) * s.x, (xz - wy) * s.x, 0.0f},
            {(xy - wz) * s.y, (1.0f - (xx + zz)) * s.y, (yz + wx) * s.y, 0.0f},
            {(xz + wy) * s.z, (yz - wx) * s.z, (1.0f - (xx + yy)) * s.z, 0.0f},
            {pos.x, pos.y, pos.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    return Matrix4x4(glm::perspectiveRH_NO(fovDeg * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    return Matrix4x4(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    const Vector3 dir = to - from;
    const Quaternion q =
        dir == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(dir, up);
    return TRS(from, q, Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::mat4 g = ToGlm();
    // Only an exact zero counts as singular; a tiny determinant still gets inverted, with large
    // entries.
    if (glm::determinant(g) == 0.0f) return zero();
    return Matrix4x4(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) t.m[r * 4 + c] = m[c * 4 + r];
    return t;
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm());
}

namespace {

Vector3 Column3(const Matrix4x4& mat, int c) {
    return Vector3(mat.GetColumn(c));
}

// The triple product is the determinant of the upper 3x3 part, negative when an odd number of axes
// is flipped.
bool Mirrored(const Matrix4x4& mat) {
    return Vector3::Dot(Vector3::Cross(Column3(mat, 0), Column3(mat, 1)), Column3(mat, 2)) < 0.0f;
}

}  // namespace

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s(Column3(*this, 0).magnitude(), Column3(*this, 1).magnitude(),
              Column3(*this, 2).magnitude());
    // The flip is always put on x, whichever axis had it: scale (1, 1, -1) reads back as (-1, 1,
    // 1), and rotation() makes up the difference with a half turn about y.
    if (Mirrored(*this)) s.x = -s.x;
    return s;
}

Quaternion Matrix4x4::rotation() const {
    // Forward and up fix the rotation; a mirrored basis shows up as a flipped
    // x axis, which lossyScale reports as a negative x scale.
    const Vector3 forward = Column3(*this, 2);
    const Vector3 up = Column3(*this, 1);
    // The x column isn't tested, so a zero x scale still yields a rotation.
    if (forward.normalized() == Vector3::zero() || up.normalized() == Vector3::zero())
        return Quaternion::identity();
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    const float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        // Transforming b's columns by a means b acts first on a vector.
        const Vector4 col = a * b.GetColumn(c);
        r.SetColumn(c, col);
    }
    return r;
}

std::string Matrix4x4::ToString() const {
    std::string s;
    for (int r = 0; r < 4; ++r) {
        s += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(r, 0), (*this)(r, 1),
                         (*this)(r, 2), (*this)(r, 3));
    }
    return s;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& mat) {
    return os << mat.ToString();
}

}  // namespace engine
