#pragma once
// How a navigation mesh is baked: the walking agent's size and abilities and
// the voxel resolution. Distances in metres, the slope in degrees. The
// defaults suit a fighter about 1.8 m tall; the agent radius is also how far
// the mesh keeps from walls and obstacles.

namespace engine {

struct NavMeshBuildSettings {
    /// Clearance from walls and obstacles; > 0.
    float agentRadius = 0.5f;
    /// Free height needed above the floor; > 0.
    float agentHeight = 2.0f;
    /// Highest step walked up without a slope (kerbs, stairs); >= 0.
    float agentClimb = 0.4f;
    /// Steepest walkable slope, in [0, 90).
    float agentSlope = 45.0f;
    /// Horizontal voxel edge; 0 means agentRadius / 3. Smaller is finer and
    /// slower to bake. The voxel height is half of it.
    float voxelSize = 0.0f;
    /// Walkable patches smaller than this (m^2) are dropped (table tops).
    float minRegionArea = 2.0f;

    /// The voxel edge the bake uses.
    float EffectiveVoxelSize() const { return voxelSize > 0.0f ? voxelSize : agentRadius / 3.0f; }

    template <class V>
    void Fields(V& v) {
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("agentClimb", agentClimb);
        v("agentSlope", agentSlope);
        v("voxelSize", voxelSize);
        v("minRegionArea", minRegionArea);
    }
};

}  // namespace engine
