/*
 * Copies a path's corners into the caller's storage without allocating, and resets a path to empty
 * and invalid.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace engine {

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const {
    // With 5 corners and room for 3, the first 3 are copied; an empty span gives 0.
    const size_t n = std::min(results.size(), corners_.size());
    std::copy_n(corners_.begin(), n, results.begin());
    return static_cast<int>(n);
}

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
