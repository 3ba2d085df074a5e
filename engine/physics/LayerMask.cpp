/*
 * Answers layer name lookups from the running world's table, or from built-in names when there is
 * none.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Without an engine only the built-in names are known.
const PhysicsLayers& Layers() {
    // Asked on each call, so lookups follow whichever world is current.
    if (PhysicsWorld* world = PhysicsWorld::Current()) return world->layers();
    static const PhysicsLayers builtIn;
    return builtIn;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    return Layers().NameToLayer(layerName);
}

std::string LayerMask::LayerToName(int layer) {
    return Layers().LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    const PhysicsLayers& layers = Layers();
    for (std::string_view name : layerNames) {
        const int layer = layers.NameToLayer(name);
        // Unknown names give -1, which must not reach the shift. Layers 2 and 4 give 4 | 16 = 20.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
