/*
 * Lays ground tiles by distance rather than time: OnUpdate measures how far the last tile sent has
 * travelled from the start and sends another when the gap is wide enough.
 */
#include "world/mechanisms/GroundSpawner.h"

#include "engine/log/Debug.h"

namespace Brawnex::World {

GroundSpawner::GroundSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                             std::vector<engine::Transform*> transforms, float duration)
    : ElementSpawner(startPoint, endPoint, std::move(transforms), duration) {
    if (elements.size() < 2) {
        engine::Debug::LogError("GroundSpawner: the ground needs at least two tiles");
        // lastSpawnedElement stays null here, which keeps OnUpdate idle.
        return;
    }
    Initialize();
    // Initialize spawns nothing, so the last tile in the list stands in as the most recent one.
    if (!lastSpawnedElement) lastSpawnedElement = &elements.back();
    // Tiles 0 and 1 standing 50 m apart give 50 - 5 = 45 m.
    spawnDistance = engine::Vector3::Distance(elements[0].ElementPosition(),
                                              elements[1].ElementPosition()) -
                    OVERLAY_GROUND_PFFSET;
}

void GroundSpawner::OnElementInitialized(MapMovingElement&) {
    spawnDistance = engine::Vector3::Distance(elements[0].ElementPosition(),
                                              elements[1].ElementPosition()) /
                    2.0f;
}

void GroundSpawner::OnUpdate() {
    if (!lastSpawnedElement) return;
    if (engine::Vector3::Distance(StartPosition(), lastSpawnedElement->ElementPosition()) >=
        spawnDistance)
        SpawnNextElement();
}

}  // namespace Brawnex::World
