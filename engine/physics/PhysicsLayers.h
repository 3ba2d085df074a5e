#pragma once
// The 32 named layers and the layer collision matrix, as the project sets
// them in data: `physics/layers.json` names the layers, and
// `physics/collision_matrix.json` lists the layer pairs that never touch.
// The physics world of each engine holds one table (loaded at start-up and
// changed by Physics::IgnoreLayerCollision); it can also be loaded on its
// own, for tools and tests that need names without a world.
//
//   layers.json:            {"layers": [{"index": 0, "name": "Default"}, ...]}
//   collision_matrix.json:  {"ignore": [["Actor", "Trap"], ...]}
//
// Layer 0..31; names are case-sensitive; unnamed layers have the empty name.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    /// The built-in names only ("Default", "TransparentFX", "Ignore Raycast",
    /// "Water", "UI"); every pair of layers collides.
    PhysicsLayers();

    /// Reads both files from `folder` (normally <data>/physics). A missing
    /// file keeps the defaults quietly; a malformed one logs an error naming
    /// the file and keeps what was read before the fault.
    static PhysicsLayers Load(const std::filesystem::path& folder);
    /// From the data folder's physics/ files.
    static PhysicsLayers LoadFromData();

    /// -1 when no layer has this name.
    int NameToLayer(std::string_view name) const;
    /// Empty for an unnamed layer or an index outside 0..31.
    const std::string& LayerToName(int layer) const;
    /// Out-of-range layers are refused with an error.
    void SetLayerName(int layer, std::string name);

    /// Out-of-range layers are refused with an error.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    /// Bit i set when `layer` collides with layer i.
    uint32_t CollisionMask(int layer) const;

private:
    bool LoadNames(const std::filesystem::path& file);
    bool LoadMatrix(const std::filesystem::path& file);

    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> collides_;
};

}  // namespace engine
