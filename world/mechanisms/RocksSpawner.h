#pragma once
// RocksSpawner: a rock road (no arena runs one).

#include <vector>

#include "world/mechanisms/ElementSpawner.h"

namespace Brawnex::World {

/// Rocks: the next one once the last has left startPoint by its own width.
class RocksSpawner final : public ElementSpawner {
public:
    RocksSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                 std::vector<engine::Transform*> elements, float duration);
    void OnUpdate() override;
    void OnElementSpawn(MapMovingElement& element) override { lastSpawnedElement = &element; }
    /// The active element nearest startPoint becomes the last spawned one.
    void OnElementInitialized(MapMovingElement& element) override;

private:
    MapMovingElement* lastSpawnedElement = nullptr;
    float smallestDistance;
};

}  // namespace Brawnex::World
