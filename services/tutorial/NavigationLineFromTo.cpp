/*
 * Turns two world points into a smoothed, animated line. TryDrawPath takes the points from
 * GetPathPoints, offsets and measures them, hands them to the renderer and passes the length to
 * AnimateShine. The shine's phase and the previous length persist between calls, so the animation
 * advances only when a path is drawn. Awake has to fill the query filter from the serialized
 * values before the first path query.
 */
#include "services/tutorial/NavigationLineFromTo.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "services/tutorial/Splines.h"

namespace Brawnex {

namespace {

const int& LineLengthId() {
    static const int id = engine::Shader::PropertyToID("_LineLength");
    return id;
}

const int& ShineFactorId() {
    static const int id = engine::Shader::PropertyToID("_ShineFactor");
    return id;
}

}  // namespace

void NavigationLineFromTo::Awake() {
    filter.agentTypeID = serializableFilter.AgentType;
    filter.areaMask = serializableFilter.AreaMask;
}

void NavigationLineFromTo::SetActive(bool isActive) {
    if (lineRenderer) lineRenderer->SetEnabled(isActive);
}

// With corners S, A, B, C where A and B are 1 m apart, S is skipped, B replaces A and j jumps past
// B, so C is kept even if it lies within 1.5 m of B: merging works in pairs, not in chains. The
// last corner is kept in either branch, so the path's end survives.
void NavigationLineFromTo::AppendMergedCorners(const std::vector<engine::Vector3>& corners,
                                               std::vector<engine::Vector3>& out) {
    if (corners.size() < 2) {
        out.insert(out.end(), corners.begin(), corners.end());
        return;
    }
    // The first corner is the start, which the caller's own start stands in
    // for; of two corners too close together only the later one is kept.
    for (size_t j = 1; j < corners.size();) {
        if (j + 1 < corners.size() &&
            engine::Vector3::Distance(corners[j], corners[j + 1]) < MAX_LENGHT) {
            out.push_back(corners[j + 1]);
            j += 2;
        } else {
            out.push_back(corners[j]);
            j += 1;
        }
    }
}

std::vector<engine::Vector3> NavigationLineFromTo::GetPathPoints(const engine::Vector3& from,
                                                                 const engine::Vector3& to) {
    cachedCorners.clear();
    cachedCorners.push_back(from);
    // The path's end lies a little beyond the target, along +z.
    if (engine::NavMesh::CalculatePath(from, to + engine::Vector3{0, 0, 0.5f}, filter, navMeshPath))
        AppendMergedCorners(navMeshPath.corners(), cachedCorners);
    // Only `from` is present when the query fails or yields no corners; MakeSpline needs two
    // points, so the target itself, without the 0.5 shift, becomes the second.
    if (cachedCorners.size() == 1) cachedCorners.push_back(to);

    std::vector<engine::Vector3> spline;
    Splines::MakeSpline(spline, cachedCorners, SPLINE_SEGMENTS, false);
    // The spline is sampled starting at `from`; reversing it makes the target end the renderer's
    // first position.
    std::reverse(spline.begin(), spline.end());
    return spline;
}

bool NavigationLineFromTo::TryDrawPath(const engine::Vector3& from, const engine::Vector3& to) {
    if (!lineRenderer) {
        engine::Debug::LogError("NavigationLineFromTo has no line renderer to draw the path");
        return false;
    }
    std::vector<engine::Vector3> points = GetPathPoints(from, to);
    for (engine::Vector3& point : points) point += pointsOffset;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += engine::Vector3::Distance(points[i - 1], points[i]);
    lineRenderer->SetPositions(std::move(points));
    if (lineRenderer->positionCount() > 0) AnimateShine(length);
    return true;
}

void NavigationLineFromTo::AnimateShine(float pathLength) {
    std::shared_ptr<engine::Material> material =
        lineRenderer->sharedMaterial() ? lineRenderer->material() : nullptr;
    if (material) material->SetFloat(LineLengthId(), pathLength);
    // A line of no length has no shine to move (and would divide by zero).
    if (pathLength > 0) {
        // With animationSpeed 1 and a path grown from 2 to 4, the base is 1 / 4 = 0.25 per second
        // and the extra 3 * 0.25 * 2 / 4 = 0.375, together 0.625. lastPathLength starts at 1, so a
        // first path longer than that gets the extra too.
        float speed = animationSpeed / pathLength;
        // The shine hurries while the path lengthens.
        if (pathLength > lastPathLength)
            speed += 3 * (animationSpeed / pathLength) * std::abs(lastPathLength - pathLength) /
                     pathLength;
        dynamicTime += engine::Mathf::Clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    }
    shineFactor = curve.Evaluate(dynamicTime);
    if (material) material->SetFloat(ShineFactorId(), shineFactor);
    lastPathLength = pathLength;
    // The reset follows the curve lookup, so a phase at or past 1 is still shown once; the excess
    // is dropped, not carried into the next cycle.
    if (dynamicTime >= 1) dynamicTime = 0;
}

}  // namespace Brawnex
