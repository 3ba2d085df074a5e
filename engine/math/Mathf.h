#pragma once
// Scalar math with the engine conventions: angles in degrees, clamped Lerp,
// banker's rounding, saturating float-to-int casts. Game code and every other
// math type call these; the functions are inline except the damped springs.

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    /// The smallest positive float. Engines that keep denormals use 1.4e-45 here;
    /// we fix the normalised minimum (FLT_MIN, 1.17549435e-38) so that results do
    /// not depend on whether the CPU flushes denormals to zero.
    static constexpr float Epsilon = FLT_MIN;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // ---- thin wrappers -------------------------------------------------------
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// 0 for an empty list.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v > m ? v : m;
        return m;
    }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float rad) { return std::sin(rad); }
    static float Cos(float rad) { return std::cos(rad); }
    static float Tan(float rad) { return std::tan(rad); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    /// 1 for zero and positive values (and -1 for NaN), never 0.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }

    // ---- rounding ------------------------------------------------------------
    /// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -0.5 -> -0); infinities
    /// and NaN pass through. Independent of the FPU rounding mode.
    static float Round(float f);
    /// The ToInt casts saturate: NaN -> 0, beyond the int range -> INT_MAX / INT_MIN.
    static int RoundToInt(float f) { return SaturatingInt(Round(f)); }
    static int FloorToInt(float f) { return SaturatingInt(std::floor(f)); }
    static int CeilToInt(float f) { return SaturatingInt(std::ceil(f)); }

    // ---- comparison and clamping ---------------------------------------------
    /// |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon): a relative comparison
    /// that near zero accepts only (almost) exact equality.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // ---- interpolation -------------------------------------------------------
    /// t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Lerp along the shortest way round, in degrees; t is clamped.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    /// Hermite ease between from and to; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /// Steps by at most maxDelta; a negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// MoveTowards for angles in degrees, going the shortest way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    /// Critically damped spring towards target, reaching it in about smoothTime
    /// seconds; the speed is capped at maxSpeed and the target is never
    /// overshot. `currentVelocity` is the caller's state between calls;
    /// deltaTime is the step, Time::deltaTime() in a frame callback.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// SmoothDamp for angles in degrees, going the shortest way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

    // ---- wrapping ------------------------------------------------------------
    /// t wrapped into [0, length]: t - floor(t / length) * length.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    /// Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

private:
    /// `f` is integral or non-finite; float cannot hold INT_MAX, so the upper
    /// bound is 2^31 itself.
    static constexpr int SaturatingInt(float f) {
        if (f != f) return 0;
        if (f >= 2147483648.0f) return INT_MAX;
        if (f < -2147483648.0f) return INT_MIN;
        return static_cast<int>(f);
    }
};

}  // namespace engine
