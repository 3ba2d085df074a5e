#pragma once
// 4x4 matrix value type, column-major like GLM and OpenGL: element (row, col)
// sits at index col * 4 + row, and vectors are columns (M * v). Transform
// builds its local and world matrices with TRS; the camera uses Perspective.

#include <iosfwd>
#include <string>

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    /// Column-major: m[col * 4 + row].
    float m[16] = {};

    /// The zero matrix, as a default-constructed value is.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
            c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}
    explicit Matrix4x4(const glm::mat4& g);

    glm::mat4 ToGlm() const;
    static Matrix4x4 FromGlm(const glm::mat4& g) { return Matrix4x4(g); }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }

    // ---- element access ------------------------------------------------------
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    /// Column-major index 0..15.
    constexpr float operator[](int index) const { return m[index]; }
    constexpr float& operator[](int index) { return m[index]; }
    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const {
        return {m[row], m[4 + row], m[8 + row], m[12 + row]};
    }
    constexpr void SetColumn(int col, const Vector4& v) {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, const Vector4& v) {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }

    // ---- construction --------------------------------------------------------
    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
        *this = TRS(pos, q, s);
    }
    static Matrix4x4 Translate(const Vector3& v) {
        return TRS(v, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& v) {
        return TRS(Vector3::zero(), Quaternion::identity(), v);
    }
    /// OpenGL-style projection (view space looks down -z, depth to [-1, 1]);
    /// fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    /// The object-to-world matrix of an object at `from` facing `to` (not a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // ---- derived -------------------------------------------------------------
    /// The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity(); }
    static Matrix4x4 Inverse(const Matrix4x4& mat) { return mat.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& mat) { return mat.transpose(); }
    static float Determinant(const Matrix4x4& mat) { return mat.determinant(); }

    /// The translation column.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// Column lengths, x negated when the basis is mirrored; exact for TRS
    /// matrices with positive or one negative scale, approximate under shear.
    Vector3 lossyScale() const;
    /// The rotation part, consistent with lossyScale (so TRS(GetPosition(),
    /// rotation(), lossyScale()) rebuilds a TRS matrix); identity when degenerate.
    Quaternion rotation() const;

    // ---- transforming --------------------------------------------------------
    /// Full projective transform: divides by w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// Affine transform: ignores the projective row; the fast path for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Rotates and scales a direction; no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
        return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
    }
    /// Approximate, column by column (Vector4 equality).
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int c = 0; c < 4; ++c)
            if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
        return true;
    }

    /// Four tab-separated rows, five decimals.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& os, const Matrix4x4& mat);

}  // namespace engine
