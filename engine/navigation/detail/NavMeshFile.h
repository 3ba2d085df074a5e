#pragma once
// The navigation mesh file and the check of a Detour tile's layout, so that
// a damaged file is refused with a message instead of crashing Detour.
// Private to engine/navigation.
//
// Layout (little-endian):
//   0  "BNAV"              4  u32 format version (1)
//   8  f32 x 6 settings: agentRadius, agentHeight, agentClimb, agentSlope,
//      voxelSize, minRegionArea
//   32 u64 source hash     40 u32 tile size       44 u32 zero
//   48 u64 FNV-1a checksum of the tile            56 the tile

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine::detail {

struct NavMeshFileHeader {
    NavMeshBuildSettings settings;
    uint64_t sourceHash = 0;
};

std::vector<uint8_t> WriteNavMeshFile(const NavMeshFileHeader& header,
                                      std::span<const uint8_t> tile);
/// False with the reason in `problem`.
bool ReadNavMeshFile(std::span<const uint8_t> bytes, NavMeshFileHeader& header,
                     std::vector<uint8_t>& tile, std::string& problem);
/// Whether Detour can read `tile` safely: its header, its section sizes and
/// every index in it; false with the reason in `problem`.
bool CheckTileLayout(std::span<const uint8_t> tile, std::string& problem);

/// 64-bit FNV-1a.
uint64_t Fnv1a(std::span<const uint8_t> bytes, uint64_t hash = 0xcbf29ce484222325ull);

}  // namespace engine::detail
