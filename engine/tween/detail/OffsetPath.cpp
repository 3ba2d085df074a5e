/*
 * Computes the waypoints of a punch or shake once, when the path is made, and then only
 * interpolates between them. Both builders leave the first and last point at zero, so the motion
 * starts and ends without an offset. Random numbers are drawn only while building, so Evaluate
 * gives the same offset for the same progress.
 */
#include "engine/tween/detail/OffsetPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine::detail {

namespace {

// Vibrato 10 over 0.5 seconds gives 5 segments. The minimum of 2 guarantees one inner waypoint;
// with a single segment both ends would be zero and nothing would move.
int Segments(float duration, int vibrato) {
    const int n = static_cast<int>(static_cast<float>(std::max(vibrato, 1)) * duration);
    return std::max(n, 2);
}

Vector3 RandomUnit(Rng& rng) {
    const float z = rng.Range(-1.0f, 1.0f);
    const float phi = rng.Range(0.0f, Mathf::PI * 2.0f);
    // Picking z evenly and then an angle spreads the directions evenly over the sphere. The max
    // keeps rounding from passing a negative number to sqrt.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

OffsetPath OffsetPath::Punch(const Vector3& punch, float duration, int vibrato, float elasticity) {
    const int n = Segments(duration, vibrato);
    elasticity = Mathf::Clamp01(elasticity);
    std::vector<Vector3> points(static_cast<size_t>(n) + 1, Vector3::zero());
    for (int i = 1; i < n; ++i) {
        // With n = 5 the decay runs 1, 0.75, 0.5, 0.25; at elasticity 0.5 the factors are 1,
        // -0.375, 0.5, -0.125.
        const float decay = 1.0f - static_cast<float>(i - 1) / static_cast<float>(n - 1);
        const float side = (i % 2) != 0 ? 1.0f : -elasticity;
        points[static_cast<size_t>(i)] = punch * (side * decay);
    }
    return OffsetPath(std::move(points));
}

OffsetPath OffsetPath::Shake(const Vector3& strength, float duration, int vibrato, float randomness,
                             bool fadeOut, Rng& rng) {
    const int n = Segments(duration, vibrato);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> points(static_cast<size_t>(n) + 1, Vector3::zero());
    Vector3 dir = RandomUnit(rng);
    for (int i = 1; i < n; ++i) {
        if (i > 1) {
            // Parallel directions have a zero cross product, hence the two fallback axes.
            Vector3 axis = Vector3::Cross(dir, RandomUnit(rng)).normalized();
            if (axis == Vector3::zero()) axis = Vector3::Cross(dir, Vector3::right()).normalized();
            if (axis == Vector3::zero()) axis = Vector3::up();
            dir = Quaternion::AngleAxis(rng.Range(-randomness, randomness), axis) * -dir;
        }
        const float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        points[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * fade;
    }
    return OffsetPath(std::move(points));
}

Vector3 OffsetPath::Evaluate(float t) const {
    if (points_.size() < 2) return Vector3::zero();
    const int segments = static_cast<int>(points_.size()) - 1;
    const float s = Mathf::Clamp01(t) * static_cast<float>(segments);
    // At t = 1, `s` equals `segments`; the min stays in the last segment with f = 1, so index i +
    // 1 exists.
    const int i = std::min(static_cast<int>(s), segments - 1);
    const float f = s - static_cast<float>(i);
    const float smooth = 0.5f - 0.5f * std::cos(Mathf::PI * f);
    return Vector3::LerpUnclamped(points_[static_cast<size_t>(i)],
                                  points_[static_cast<size_t>(i) + 1], smooth);
}

}  // namespace engine::detail
