/*
 * Spaces rocks by letting the next one go when the last has moved at least its own width from the
 * start.
 */
#include "world/mechanisms/RocksSpawner.h"

#include <limits>

namespace Brawnex::World {

RocksSpawner::RocksSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                           std::vector<engine::Transform*> transforms, float duration)
    : ElementSpawner(startPoint, endPoint, std::move(transforms), duration),
      smallestDistance(std::numeric_limits<float>::max()) {
    // Called here and not in the base constructor, so that virtual calls reach this class's
    // overrides and smallestDistance is already set.
    Initialize();
}

void RocksSpawner::OnElementInitialized(MapMovingElement& element) {
    const float d = engine::Vector3::Distance(StartPosition(), element.ElementPosition());
    // The first element passes against the float maximum; on a tie the later one wins.
    if (d <= smallestDistance) {
        smallestDistance = d;
        lastSpawnedElement = &element;
    }
}

void RocksSpawner::OnUpdate() {
    // With a width of 4, a distance of 3 waits and 4 spawns. With no last rock, one spawns at
    // once.
    if (lastSpawnedElement &&
        engine::Vector3::Distance(StartPosition(), lastSpawnedElement->ElementPosition()) <
            lastSpawnedElement->ElementSize().x)
        return;
    SpawnNextElement();
}

}  // namespace Brawnex::World
