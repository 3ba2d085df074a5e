#pragma once
// A path calculated on the navigation mesh: its corner points from the start
// to the end (both included) and how far it gets. A path object is reused
// from query to query; its corner list keeps its storage.

#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

namespace engine {

class NavMeshPath {
public:
    /// Empty for an invalid path; otherwise at least the start and the end.
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    /// Copies as many corners as fit; returns how many.
    int GetCornersNonAlloc(std::span<Vector3> results) const;
    /// Empties the corners; the status becomes PathInvalid.
    void ClearCorners();

private:
    friend class NavMeshData;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
