#pragma once
// GroundSpawner: the trucks road's ground tiles.

#include <vector>

#include "world/mechanisms/ElementSpawner.h"

namespace Brawnex::World {

/// The ground: a new tile once the last one has moved the spacing of tiles 0
/// and 1, less OVERLAY_GROUND_PFFSET, from startPoint, so the tiles overlap.
class GroundSpawner final : public ElementSpawner {
public:
    static constexpr float OVERLAY_GROUND_PFFSET = 5.0f;

    /// Needs at least two tiles; with fewer it logs an error and never spawns.
    GroundSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                  std::vector<engine::Transform*> elements, float duration);
    void OnUpdate() override;
    void OnElementSpawn(MapMovingElement& element) override { lastSpawnedElement = &element; }
    void OnElementInitialized(MapMovingElement& element) override;

    float SpawnDistance() const { return spawnDistance; }

private:
    MapMovingElement* lastSpawnedElement = nullptr;
    float spawnDistance = 0.0f;
};

}  // namespace Brawnex::World
