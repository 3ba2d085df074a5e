#pragma once
// Batched rays: fill a list of commands, run them at once, read the hits.
// Results hold `stride` entries per command (stride = the largest maxHits in
// the batch), nearest first; unused entries have no collider. The batch runs
// when scheduled (the handle's Complete() is there for callers written
// against job-based batches and returns at once).

#include <limits>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct RaycastBatchHandle {
    void Complete() const {}
    bool IsCompleted() const { return true; }
};

struct RaycastCommand {
    Vector3 from;
    Vector3 direction = Vector3::forward();
    float distance = std::numeric_limits<float>::infinity();
    int layerMask = Physics::DefaultRaycastLayers;
    int maxHits = 1;

    RaycastCommand() = default;
    RaycastCommand(const Vector3& from, const Vector3& direction,
                   float distance = std::numeric_limits<float>::infinity(),
                   int layerMask = Physics::DefaultRaycastLayers, int maxHits = 1)
        : from(from),
          direction(direction),
          distance(distance),
          layerMask(layerMask),
          maxHits(maxHits) {}

    /// Runs every command. `results` must hold commands.size() * stride
    /// entries; a shorter span is refused with an error (no command runs).
    static RaycastBatchHandle ScheduleBatch(std::span<const RaycastCommand> commands,
                                            std::span<RaycastHit> results,
                                            int minCommandsPerJob = 1);
};

}  // namespace engine
