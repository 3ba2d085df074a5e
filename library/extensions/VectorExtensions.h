/*
 * Small stateless inline functions that convert, reduce and measure engine vectors. Distances come
 * in overloads for mixed 2D and 3D arguments, so callers need not convert first; Distance2D takes
 * the root of the matching SqrMagnitude2D.
 */
#pragma once
// Vector helpers on the ground plane: the 2D forms ignore the height axis y of
// 3D vectors (a 2D vector's y is the 3D depth z).

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace Module::General {

inline engine::Vector2 To2D(const engine::Vector3& v) {
    return {v.x, v.z};
}
// The height is lost on the way through 2D: To3D(To2D(v)) equals ToZeroY(v), not v.
inline engine::Vector3 To3D(const engine::Vector2& v) {
    return {v.x, 0.0f, v.y};
}
inline engine::Vector3 ToZeroY(const engine::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

inline float GetMin(const engine::Vector2& v) {
    return std::min(v.x, v.y);
}
inline float GetMax(const engine::Vector2& v) {
    return std::max(v.x, v.y);
}
inline float GetMin(const engine::Vector3& v) {
    return std::min({v.x, v.y, v.z});
}
inline float GetMax(const engine::Vector3& v) {
    return std::max({v.x, v.y, v.z});
}
inline int GetMin(const engine::Vector2Int& v) {
    return std::min(v.x, v.y);
}
inline int GetMax(const engine::Vector2Int& v) {
    return std::max(v.x, v.y);
}
inline int GetMin(const engine::Vector3Int& v) {
    return std::min({v.x, v.y, v.z});
}
inline int GetMax(const engine::Vector3Int& v) {
    return std::max({v.x, v.y, v.z});
}

// This is the mean of the three components, not the median: (1, 2, 9) gives 4, not 2.
inline float GetMiddleValue(const engine::Vector3& v) {
    return ((v.x + v.y) + v.z) / 3.0f;
}

/// A uniform float between x and y, both included.
inline float GetRandom(const engine::Vector2& v) {
    return engine::Random::Range(v.x, v.y);
}
/// A uniform integer from x included to y excluded.
inline int GetRandom(const engine::Vector2Int& v) {
    return engine::Random::Range(v.x, v.y);
}

// Treats the vector as a pair of bounds and puts the lower one in x: (5, 2) becomes (2, 5).
inline engine::Vector2 Sort(const engine::Vector2& v) {
    return {std::min(v.x, v.y), std::max(v.x, v.y)};
}
inline engine::Vector2 Abs(const engine::Vector2& v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
inline engine::Vector3 Abs(const engine::Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The squared distance between two points, not the length of one vector. It saves the root, so a
// limit compared with it must be squared too: within 5 units means a result of at most 25.
inline float SqrMagnitude2D(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}
// The 2D point's y is matched with the 3D point's z. For (1, 9, 2) and (4, 6) the differences are
// -3 and -4, giving 25; the height 9 plays no part.
inline float SqrMagnitude2D(const engine::Vector3& a, const engine::Vector2& b) {
    const float dx = a.x - b.x, dz = a.z - b.y;
    return dx * dx + dz * dz;
}
inline float SqrMagnitude2D(const engine::Vector2& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.y - b.z;
    return dx * dx + dz * dz;
}
inline float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt(SqrMagnitude2D(a, b));
}
inline float Distance2D(const engine::Vector3& a, const engine::Vector2& b) {
    return std::sqrt(SqrMagnitude2D(a, b));
}
inline float Distance2D(const engine::Vector2& a, const engine::Vector3& b) {
    return std::sqrt(SqrMagnitude2D(a, b));
}

}  // namespace Module::General
