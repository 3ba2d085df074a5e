/*
 * Hands the batch to RunQueryBatch with a callback that casts one command and writes its hits into
 * that command's slot of results.
 */
#include "engine/physics/SpherecastCommand.h"

#include <algorithm>

#include "engine/physics/detail/QueryBatch.h"

namespace engine {

RaycastBatchHandle SpherecastCommand::ScheduleBatch(std::span<const SpherecastCommand> commands,
                                                    std::span<RaycastHit> results, int) {
    detail::RunQueryBatch(
        "SpherecastCommand", commands, results,
        [](const SpherecastCommand& c, std::span<RaycastHit> slot) {
            if (c.maxHits == 1) {
                Physics::SphereCast(c.origin, c.radius, c.direction, slot[0], c.distance,
                                    c.layerMask);
                return;
            }
            const auto hits =
                Physics::SphereCastAll(c.origin, c.radius, c.direction, c.distance, c.layerMask);
            // The smaller count bounds the copy: 5 hits with a slot of 3 copy the first 3, and no
            // hits leave the slot untouched.
            std::copy_n(hits.begin(), std::min(hits.size(), slot.size()), slot.begin());
        });
    return {};
}

}  // namespace engine
