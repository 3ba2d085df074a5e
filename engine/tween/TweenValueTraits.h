#pragma once
// How a value type is tweened: interpolation (unclamped, so overshooting eases
// overshoot), the relative end (start + by), the change between two values and
// the offset of an Incremental repetition. Value tweens accept every type with
// a specialisation here.

#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

template <class T>
struct TweenValueTraits {
    static constexpr bool kSupported = false;
};

namespace detail {
/// Additive types: floats, vectors, colours.
template <class T>
struct AdditiveTweenTraits {
    static constexpr bool kSupported = true;
    static T Interpolate(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Add(const T& start, const T& by) { return start + by; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Advance(const T& start, const T& change, int times) {
        return start + change * static_cast<float>(times);
    }
};
}  // namespace detail

template <>
struct TweenValueTraits<float> : detail::AdditiveTweenTraits<float> {};
template <>
struct TweenValueTraits<Vector2> : detail::AdditiveTweenTraits<Vector2> {};
template <>
struct TweenValueTraits<Vector3> : detail::AdditiveTweenTraits<Vector3> {};
template <>
struct TweenValueTraits<Vector4> : detail::AdditiveTweenTraits<Vector4> {};
template <>
struct TweenValueTraits<Color> : detail::AdditiveTweenTraits<Color> {};

/// Integers step through the rounded values (halves to even).
template <>
struct TweenValueTraits<int> {
    static constexpr bool kSupported = true;
    static int Interpolate(int from, int to, float t) {
        const double v = from + (static_cast<double>(to) - from) * t;
        return static_cast<int>(std::nearbyint(v));
    }
    static int Add(int start, int by) { return start + by; }
    static int Change(int from, int to) { return to - from; }
    static int Advance(int start, int change, int times) { return start + change * times; }
};

/// Rotations slerp the shorter way; "relative" composes (start, then by) and
/// each Incremental repetition turns by the change again.
template <>
struct TweenValueTraits<Quaternion> {
    static constexpr bool kSupported = true;
    static Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float t) {
        return Quaternion::SlerpUnclamped(from, to, t);
    }
    static Quaternion Add(const Quaternion& start, const Quaternion& by) { return start * by; }
    static Quaternion Change(const Quaternion& from, const Quaternion& to) {
        return Quaternion::Inverse(from) * to;
    }
    static Quaternion Advance(const Quaternion& start, const Quaternion& change, int times) {
        Quaternion q = start;
        for (int i = 0; i < times; ++i) q = q * change;
        return q;
    }
};

}  // namespace engine
