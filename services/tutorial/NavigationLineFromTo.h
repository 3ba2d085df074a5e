#pragma once
// NavigationLineFromTo: a glowing floor line along the walkable path between
// two points. TryDrawPath queries the navigation mesh, merges corners closer
// than MAX_LENGHT, smooths the corners into a spline and hands it (lifted by
// pointsOffset) to the line renderer, whose material gets the line's length
// ("_LineLength") and a shine factor ("_ShineFactor", `curve` at a phase that
// runs from 0 to 1 at animationSpeed / length, faster while the path
// lengthens). Without a path the line runs straight to the target.
// Main thread only.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"
#include "engine/render/LineRenderer.h"

namespace Brawnex {

class NavigationLineFromTo : public engine::MonoBehaviour {
public:
    /// Corners closer than this (m) are merged.
    static constexpr float MAX_LENGHT = 1.5f;
    /// Samples of the drawn spline: SPLINE_SEGMENTS + 1 points.
    static constexpr int SPLINE_SEGMENTS = 10;

    struct SerializableFilter {
        int AgentType = 0;
        int AreaMask = 1;

        template <class V>
        void Fields(V& v) {
            v("AgentType", AgentType);
            v("AreaMask", AreaMask);
        }
    };

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("pointsOffset", pointsOffset);
        v("animationSpeed", animationSpeed);
        v("curve", curve);
        v("lineRenderer", lineRenderer);
        v("serializableFilter", serializableFilter);
    }

    /// Shows or hides the line renderer.
    void SetActive(bool isActive);
    /// Draws the line from `from` to `to` and moves the shine on by this
    /// frame's scaled time. False, logged, without a line renderer.
    bool TryDrawPath(const engine::Vector3& from, const engine::Vector3& to);

    /// The line's points from the target back to `from`, before the offset:
    /// the spline through `from` and the path's merged corners.
    std::vector<engine::Vector3> GetPathPoints(const engine::Vector3& from,
                                               const engine::Vector3& to);

    /// Appends the path's corners after its first (the start) to `out`,
    /// merging each corner with a next one closer than MAX_LENGHT into that
    /// next one. A path of fewer than two corners is appended whole.
    static void AppendMergedCorners(const std::vector<engine::Vector3>& corners,
                                    std::vector<engine::Vector3>& out);

    float DynamicTime() const { return dynamicTime; }
    float ShineFactor() const { return shineFactor; }

    engine::Vector3 pointsOffset;
    float animationSpeed = 1;
    engine::AnimationCurve curve;
    engine::Ref<engine::LineRenderer> lineRenderer;
    SerializableFilter serializableFilter;

protected:
    void Awake() override;

private:
    void AnimateShine(float pathLength);

    std::vector<engine::Vector3> cachedCorners;
    engine::NavMeshPath navMeshPath;
    engine::NavMeshQueryFilter filter;
    float dynamicTime = 0;
    float shineFactor = 0;
    float lastPathLength = 1;
};

}  // namespace Brawnex
