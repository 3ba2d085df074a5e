#pragma once
// The shared run of the batched queries (RaycastCommand, SpherecastCommand):
// checks that the results hold `stride` entries per command (stride = the
// largest maxHits in the batch), clears them, and hands each command its own
// slot of maxHits entries.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"
#include "engine/physics/RaycastHit.h"

namespace engine::detail {

/// `run(command, slot)` fills one command's slot. False (logged, nothing run)
/// when `results` is too short.
template <class Command, class Run>
bool RunQueryBatch(std::string_view name, std::span<const Command> commands,
                   std::span<RaycastHit> results, Run run) {
    size_t stride = 1;
    for (const Command& c : commands)
        stride = std::max(stride, static_cast<size_t>(std::max(c.maxHits, 1)));
    if (results.size() < commands.size() * stride) {
        Debug::LogError(std::string(name) + ".ScheduleBatch: results hold " +
                        std::to_string(results.size()) + " hits, the batch needs " +
                        std::to_string(commands.size() * stride));
        return false;
    }
    std::fill(results.begin(), results.end(), RaycastHit());
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.maxHits < 1) continue;
        run(c, results.subspan(i * stride, static_cast<size_t>(c.maxHits)));
    }
    return true;
}

}  // namespace engine::detail
