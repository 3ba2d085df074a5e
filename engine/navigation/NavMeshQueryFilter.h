#pragma once
// Which parts of the navigation mesh a query may use: the area mask (bit i
// for area i; NavMesh::AllAreas for every area). The agent type is kept for
// callers that name one; every mesh is baked for the one agent type 0.

namespace engine {

struct NavMeshQueryFilter {
    int agentTypeID = 0;
    int areaMask = -1;
};

}  // namespace engine
