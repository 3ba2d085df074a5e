#include "engine/physics/RaycastCommand.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Ray.h"

namespace engine {

RaycastBatchHandle RaycastCommand::ScheduleBatch(std::span<const RaycastCommand> commands,
                                                 std::span<RaycastHit> results, int) {
    int stride = 1;
    for (const RaycastCommand& c : commands) stride = std::max(stride, c.maxHits);
    if (results.size() < commands.size() * static_cast<size_t>(stride)) {
        Debug::LogError("RaycastCommand.ScheduleBatch: results hold " +
                        std::to_string(results.size()) + " hits, the batch needs " +
                        std::to_string(commands.size() * static_cast<size_t>(stride)));
        return {};
    }
    std::fill(results.begin(), results.end(), RaycastHit());
    for (size_t i = 0; i < commands.size(); ++i) {
        const RaycastCommand& c = commands[i];
        if (c.maxHits < 1) continue;
        const std::span<RaycastHit> slot =
            results.subspan(i * static_cast<size_t>(stride), static_cast<size_t>(c.maxHits));
        if (c.maxHits == 1)
            Physics::Raycast(c.from, c.direction, slot[0], c.distance, c.layerMask);
        else
            Physics::RaycastNonAlloc(Ray(c.from, c.direction), slot, c.distance, c.layerMask);
    }
    return {};
}

}  // namespace engine
