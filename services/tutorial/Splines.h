#pragma once
// Splines: smooth curves through given points. MakeSpline samples a
// centripetal Catmull–Rom curve (open or looped) evenly by parameter.

#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace Brawnex {

struct Splines {
    /// Fills `spline` with `segments` + 1 points along the curve through
    /// `splinePoints`, the first at the first point; the last is the curve's
    /// end (the first point again when looped). Fewer than 2 points or fewer
    /// than 1 segment log an error and leave `spline` as it was.
    static void MakeSpline(std::vector<engine::Vector3>& spline,
                           std::span<const engine::Vector3> splinePoints, int segments, bool loop);

    /// The centripetal Catmull–Rom segment from p1 (t = 0) to p2 (t = 1),
    /// shaped by the neighbours p0 and p3.
    static engine::Vector3 Evaluate(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, const engine::Vector3& p3, float t);
};

}  // namespace Brawnex
