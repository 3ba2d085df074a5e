/*
 * Samples a smooth curve that passes through the given points. MakeSpline walks the curve piece by
 * piece with one running parameter, picks four neighbouring points for each piece and has Evaluate
 * compute the samples. Evaluate derives the knot spacings from the point distances and applies the
 * same cubic to x, y and z.
 */
#include "services/tutorial/Splines.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

namespace Brawnex {

namespace {

constexpr float kMinKnotSpacing = 0.0001f;

float Coordinate(float x0, float x1, float x2, float x3, float dt0, float dt1, float dt2, float t) {
    const float m1 = ((x1 - x0) / dt0 - (x2 - x0) / (dt0 + dt1) + (x2 - x1) / dt1) * dt1;
    const float m2 = ((x2 - x1) / dt1 - (x3 - x1) / (dt1 + dt2) + (x3 - x2) / dt2) * dt1;
    const float t2 = t * t;
    return x1 + m1 * t + (3 * x2 - 3 * x1 - 2 * m1 - m2) * t2 +
           (2 * x1 - 2 * x2 + m1 + m2) * t2 * t;
}

}  // namespace

engine::Vector3 Splines::Evaluate(const engine::Vector3& p0, const engine::Vector3& p1,
                                  const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    float dt0 = std::sqrt(engine::Vector3::Distance(p0, p1));
    float dt1 = std::sqrt(engine::Vector3::Distance(p1, p2));
    float dt2 = std::sqrt(engine::Vector3::Distance(p2, p3));
    // dt1 is settled first because the other two borrow it. At an open curve's start p0 equals p1,
    // so dt0 would lead to 0 / 0; with dt0 = dt1 the tangent becomes half of p2 - p1.
    if (dt1 < kMinKnotSpacing) dt1 = 1;
    if (dt0 < kMinKnotSpacing) dt0 = dt1;
    if (dt2 < kMinKnotSpacing) dt2 = dt1;
    return {Coordinate(p0.x, p1.x, p2.x, p3.x, dt0, dt1, dt2, t),
            Coordinate(p0.y, p1.y, p2.y, p3.y, dt0, dt1, dt2, t),
            Coordinate(p0.z, p1.z, p2.z, p3.z, dt0, dt1, dt2, t)};
}

void Splines::MakeSpline(std::vector<engine::Vector3>& spline,
                         std::span<const engine::Vector3> splinePoints, int segments, bool loop) {
    const int count = static_cast<int>(splinePoints.size());
    if (count < 2) {
        engine::Debug::LogError("MakeSpline needs at least 2 spline points");
        return;
    }
    if (segments < 1) {
        engine::Debug::LogError("MakeSpline needs at least 1 segment");
        return;
    }
    // Neighbours wrap around a loop and stop at the ends of an open curve.
    auto point = [&](int i) -> const engine::Vector3& {
        i = loop ? (i % count + count) % count : std::clamp(i, 0, count - 1);
        return splinePoints[static_cast<size_t>(i)];
    };
    const int curveSegments = loop ? count : count - 1;
    // Four open points and 10 segments give a step of 3 / 10 = 0.3: piece 0 takes t = 0, 0.3, 0.6
    // and 0.9, and the leftover 1.2 - 1 = 0.2 opens piece 1, which keeps the spacing even across
    // the joint.
    const float step = static_cast<float>(curveSegments) / static_cast<float>(segments);
    const size_t size = static_cast<size_t>(segments) + 1;

    spline.assign(size, engine::Vector3::zero());
    size_t stored = 0;
    float t = 0;
    for (int i = 0; i < curveSegments; ++i) {
        const engine::Vector3 &p0 = point(i - 1), &p1 = point(i), &p2 = point(i + 1),
                              &p3 = point(i + 2);
        for (; t <= 1 && stored < size; t += step) spline[stored++] = Evaluate(p0, p1, p2, p3, t);
        t -= 1;
    }
    // Summing float steps can carry the last t just past 1 and leave the final slot at zero, so
    // the end point is computed directly.
    if (stored < size) {
        const int last = curveSegments - 1;
        spline[size - 1] =
            Evaluate(point(last - 1), point(last), point(last + 1), point(last + 2), 1);
    }
}

}  // namespace Brawnex
