/*
 * Stores each quad as four vertices and six indices, offset by the vertices already present, so
 * quads accumulate in one list.
 */
#include "engine/draw/DrawGeometry.h"

namespace engine {

void DrawGeometry::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                           const DrawVertex& d) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
