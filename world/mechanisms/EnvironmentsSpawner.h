#pragma once
// EnvironmentsSpawner: the trucks road's roadside scenery.

#include <vector>

#include "world/mechanisms/ElementSpawner.h"

namespace Brawnex::World {

/// Scenery: one element at random intervals in [minSpawnTime, maxSpawnTime]
/// seconds; the first on the first frame.
class EnvironmentsSpawner final : public ElementSpawner {
public:
    EnvironmentsSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                        std::vector<engine::Transform*> elements, float duration,
                        float minSpawnTime, float maxSpawnTime);
    void OnUpdate() override;
    void OnElementSpawn(MapMovingElement& element) override;
    void OnElementInitialized(MapMovingElement&) override {}

    float nextSpawnTime = 0.0f;
    float spawnTime = 0.0f;
    float minSpawnTime = 0.0f;
    float maxSpawnTime = 0.0f;
};

}  // namespace Brawnex::World
