#pragma once
// The offset curves of punch and shake tweens: waypoints evenly spread over the
// tween, starting and ending at zero, with sine-smoothed travel between them so
// the motion has no corners.

#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

class OffsetPath {
public:
    explicit OffsetPath(std::vector<Vector3> points) : points_(std::move(points)) {}

    /// A spring-like oscillation: first to +punch, then back past zero by
    /// `elasticity` (0..1) of the swing, the swings shrinking to zero.
    /// `vibrato` is oscillations per second.
    static OffsetPath Punch(const Vector3& punch, float duration, int vibrato, float elasticity);
    /// Random jolts within `strength` per axis, each roughly opposite to the
    /// previous one, turned by up to `randomness` degrees (0..180); with
    /// `fadeOut` they shrink to zero. Draws from `rng`.
    static OffsetPath Shake(const Vector3& strength, float duration, int vibrato, float randomness,
                            bool fadeOut, Rng& rng);

    /// Offset at progress t (clamped to [0, 1]).
    Vector3 Evaluate(float t) const;
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_;
};

}  // namespace engine::detail
