#pragma once
// NavMeshData: one baked navigation mesh (a single Detour tile) with the
// settings and the source hash it was baked from. Made by NavMeshBuilder or
// read from a file; NavMesh queries every mesh added to the running engine.
//
// Threads: the mesh never changes after it is made, and its queries
// (SamplePosition, CalculatePath) may run on any number of threads at once:
// each takes a Detour query object from a small pool under a short lock.
//
// File format (little-endian): "BNAV", format version, the build settings,
// the source hash, the tile's size and checksum, then the tile. Load checks
// all of them and the tile's layout before Detour reads it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// From Detour tile data; null (with an error naming `what`) when the
    /// data is not a valid tile.
    static std::shared_ptr<NavMeshData> FromTile(std::vector<uint8_t> tile,
                                                 const NavMeshBuildSettings& settings,
                                                 uint64_t sourceHash, std::string_view what);
    /// Reads a file written by Save; null with an error naming the file when
    /// it is missing, truncated, corrupt or of another format version.
    static std::shared_ptr<NavMeshData> Load(const std::filesystem::path& file);
    /// Writes the file (replacing it whole); false with an error on failure.
    bool Save(const std::filesystem::path& file) const;

    const NavMeshBuildSettings& buildSettings() const { return settings_; }
    /// NavMeshBuilder::SourceHash of what it was baked from.
    uint64_t sourceHash() const { return sourceHash_; }
    /// Around every polygon.
    Bounds bounds() const;
    int polygonCount() const;

    /// The nearest point of the mesh within `maxDistance` of `sourcePosition`
    /// on the areas of `areaMask`; false (hit.hit false) when there is none.
    bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                        int areaMask) const;
    /// A path over the areas of `areaMask`. Both ends are first placed on the
    /// mesh: within twice the agent radius sideways and the agent height up
    /// or down. An end that is not that near the mesh makes the path invalid
    /// (sample a far target first); a target that cannot be reached gives a
    /// partial path to the reachable point nearest it. Returns whether the
    /// path has corners.
    bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                       NavMeshPath& path) const;

private:
    struct Impl;
    explicit NavMeshData(std::unique_ptr<Impl> impl, const NavMeshBuildSettings& settings,
                         uint64_t sourceHash);

    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    uint64_t sourceHash_ = 0;
};

}  // namespace engine
