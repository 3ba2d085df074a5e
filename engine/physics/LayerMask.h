#pragma once
// A set of layers as a bit mask (bit i = layer i), as queries take it, and
// the layer name lookups game code uses. Names come from the running
// engine's physics world (data/physics/layers.json); without an engine only
// the built-in names are known.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    /// -1 when no layer has the name.
    static int NameToLayer(std::string_view layerName);
    /// Empty for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }

    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

}  // namespace engine
