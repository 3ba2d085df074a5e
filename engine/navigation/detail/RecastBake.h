#pragma once
// The bake: Recast voxelises the triangles, keeps what the agent can stand
// on and reach, and builds the polygon and detail meshes, which Detour packs
// into one tile. Private to engine/navigation.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/detail/TriangleSoup.h"

namespace engine::detail {

/// Detour tile data for `soup`; false with the reason in `error`.
bool BakeTile(const NavMeshBuildSettings& settings, const TriangleSoup& soup,
              std::vector<uint8_t>& tileData, std::string& error);

/// Null when the settings can be baked, else what is wrong with them.
const char* CheckSettings(const NavMeshBuildSettings& settings);

}  // namespace engine::detail
