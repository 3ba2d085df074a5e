#pragma once
// Batched sphere casts, the sphere form of RaycastCommand: fill a list of
// commands, run them at once, read the hits. Results hold `stride` entries
// per command (stride = the largest maxHits in the batch), nearest first;
// unused entries have no collider. A cast does not report colliders that
// overlap its start sphere. The batch runs when scheduled (the handle's
// Complete() returns at once).

#include <limits>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct SpherecastCommand {
    Vector3 origin;
    float radius = 0.5f;
    Vector3 direction = Vector3::forward();
    float distance = std::numeric_limits<float>::infinity();
    int layerMask = Physics::DefaultRaycastLayers;
    int maxHits = 1;

    SpherecastCommand() = default;
    SpherecastCommand(const Vector3& origin, float radius, const Vector3& direction,
                      float distance = std::numeric_limits<float>::infinity(),
                      int layerMask = Physics::DefaultRaycastLayers, int maxHits = 1)
        : origin(origin),
          radius(radius),
          direction(direction),
          distance(distance),
          layerMask(layerMask),
          maxHits(maxHits) {}

    /// Runs every command. `results` must hold commands.size() * stride
    /// entries; a shorter span is refused with an error (no command runs).
    static RaycastBatchHandle ScheduleBatch(std::span<const SpherecastCommand> commands,
                                            std::span<RaycastHit> results,
                                            int minCommandsPerJob = 1);
};

}  // namespace engine
