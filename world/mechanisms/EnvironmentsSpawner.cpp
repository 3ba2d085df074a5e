/*
 * Spawns scenery on a timer that is reset in the spawn hook, not in OnUpdate.
 */
#include "world/mechanisms/EnvironmentsSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Brawnex::World {

EnvironmentsSpawner::EnvironmentsSpawner(engine::Transform* startPoint,
                                         engine::Transform* endPoint,
                                         std::vector<engine::Transform*> transforms,
                                         float duration, float minSpawnTime_, float maxSpawnTime_)
    : ElementSpawner(startPoint, endPoint, std::move(transforms), duration),
      minSpawnTime(minSpawnTime_),
      maxSpawnTime(maxSpawnTime_) {
    // Called here because the hooks reach this class's overrides only once the base is built.
    Initialize();
}

void EnvironmentsSpawner::OnUpdate() {
    spawnTime += engine::Time::deltaTime();
    // When no element is idle the hook does not run, so the timer stays due and each frame tries
    // again.
    if (spawnTime >= nextSpawnTime) SpawnNextElement();
}

void EnvironmentsSpawner::OnElementSpawn(MapMovingElement&) {
    spawnTime = 0.0f;
    nextSpawnTime = engine::Random::Range(minSpawnTime, maxSpawnTime);
}

}  // namespace Brawnex::World
