#pragma once
// Vertex data the front end uploads as it is: indexed triangles with
// position, normal, uv and colour per vertex. Scene meshes are converted to
// it once (and again when they change); ribbons, particles and the canvas
// build it every frame.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DrawVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

struct DrawGeometry {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Appends a quad a-b-c-d (counter-clockwise seen from the front).
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                 const DrawVertex& d);
};

}  // namespace engine
