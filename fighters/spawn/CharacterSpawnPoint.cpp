/*
 * Yields the facing for a spawn point, either a fixed yaw or a freshly drawn one per call.
 */
#include "fighters/spawn/CharacterSpawnPoint.h"

#include "engine/core/Random.h"

namespace Brawnex::Characters {

engine::Vector3 CharacterSpawnPoint::GetSpawnRotation() const {
    const float y = isRandomRotation ? engine::Random::Range(0.0f, 360.0f) : spawnRotationY;
    return {0, y, 0};
}

}  // namespace Brawnex::Characters
