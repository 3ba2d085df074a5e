#pragma once
// CenterRockElementSpawner: a spawner with empty hooks (no arena runs one).

#include <vector>

#include "world/mechanisms/ElementSpawner.h"

namespace Brawnex::World {

/// Spawns nothing.
class CenterRockElementSpawner final : public ElementSpawner {
public:
    using ElementSpawner::ElementSpawner;
    void OnUpdate() override {}
    void OnElementSpawn(MapMovingElement&) override {}
    void OnElementInitialized(MapMovingElement&) override {}
};

}  // namespace Brawnex::World
