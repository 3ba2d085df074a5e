#pragma once
// Shared fixture of the navigation tests: a fresh engine with the test arena
// (tests/data/scenes/NavTestArena.json) loaded, which bakes its mesh when it
// is enabled. The arena: a 30 x 30 m floor (top at y 0) with a wall
// x -4..4, z -0.5..0.5; a pillar at (-8, 6); a boulder at (8, -8); a
// platform x, z 7..13 at height 2 reached by a ramp from x 1.9 along z 10;
// an island x, z -12..-8 at height 3 with no way up; a dynamic crate and a
// trigger volume, which do not block. The agent radius is 0.4.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {

constexpr float kAgentRadius = 0.4f;

class NavigationFixture : public EngineFixture {
protected:
    NavigationFixture() : savedRoot_(DataPath::Root()) {
        RegisterNavigationComponents();
        DataPath::SetRoot(TestDataDir());
    }
    ~NavigationFixture() override { DataPath::SetRoot(savedRoot_); }

    /// Loads the arena and returns its surface (null on failure).
    NavMeshSurface* LoadArena(std::string_view scene = "NavTestArena") {
        SceneManager::LoadScene(scene);
        GameObject* go = GameObject::Find("Navigation");
        return go ? go->GetComponent<NavMeshSurface>() : nullptr;
    }

private:
    std::filesystem::path savedRoot_;
};

/// Seen from above: the distance between the segment a-b and the rectangle
/// [minX, maxX] x [minZ, maxZ]; 0 when they touch.
inline float SegmentRectDistance(const Vector3& a, const Vector3& b, float minX, float maxX,
                                 float minZ, float maxZ) {
    auto pointRect = [&](float x, float z) {
        const float dx = std::max({minX - x, x - maxX, 0.0f});
        const float dz = std::max({minZ - z, z - maxZ, 0.0f});
        return std::hypot(dx, dz);
    };
    auto pointSegment = [&](float x, float z) {
        const float ux = b.x - a.x, uz = b.z - a.z;
        const float len2 = ux * ux + uz * uz;
        const float t =
            len2 > 0 ? std::clamp(((x - a.x) * ux + (z - a.z) * uz) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(a.x + t * ux - x, a.z + t * uz - z);
    };
    // Crossing: sample densely enough for the test's short legs.
    float best = std::min(pointRect(a.x, a.z), pointRect(b.x, b.z));
    for (int i = 1; i < 200; ++i) {
        const float t = static_cast<float>(i) / 200.0f;
        best = std::min(best, pointRect(a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)));
    }
    for (float x : {minX, maxX})
        for (float z : {minZ, maxZ}) best = std::min(best, pointSegment(x, z));
    return best;
}

}  // namespace engine::test
