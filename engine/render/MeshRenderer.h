#pragma once
// Draws the mesh of the MeshFilter on the same object (headless: only its
// materials, bounds and visibility matter).

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    /// The filter's mesh bounds; empty without a filter or mesh.
    Bounds localBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
    }
};

}  // namespace engine
