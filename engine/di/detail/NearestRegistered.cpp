/*
 * Searches with a queue, so for D deriving from B and C, and B from A, the order tried is D, B, C,
 * A. A class unknown to the registry adds no bases.
 */
#include "engine/di/detail/NearestRegistered.h"

#include <deque>

#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {

std::optional<std::type_index> NearestRegistered(
    std::type_index type, const std::function<bool(std::type_index)>& held) {
    std::deque<std::type_index> pending{type};
    while (!pending.empty()) {
        const std::type_index next = pending.front();
        pending.pop_front();
        if (held(next)) return next;
        if (const TypeInfo* info = TypeRegistry::Instance().Find(next))
            pending.insert(pending.end(), info->bases.begin(), info->bases.end());
    }
    return std::nullopt;
}

}  // namespace engine::detail
