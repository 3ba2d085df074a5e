/*
 * Runs a batch of ray queries before returning, so the handle has nothing to wait for and the
 * job-size argument is ignored.
 */
#include "engine/physics/RaycastCommand.h"

#include "engine/math/Ray.h"
#include "engine/physics/detail/QueryBatch.h"

namespace engine {

RaycastBatchHandle RaycastCommand::ScheduleBatch(std::span<const RaycastCommand> commands,
                                                 std::span<RaycastHit> results, int) {
    detail::RunQueryBatch(
        "RaycastCommand", commands, results,
        [](const RaycastCommand& c, std::span<RaycastHit> slot) {
            // One wanted hit goes to slot[0]; a command with maxHits 4 fills the slot.
            if (c.maxHits == 1)
                Physics::Raycast(c.from, c.direction, slot[0], c.distance, c.layerMask);
            else
                Physics::RaycastNonAlloc(Ray(c.from, c.direction), slot, c.distance, c.layerMask);
        });
    return {};
}

}  // namespace engine
