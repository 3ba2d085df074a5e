#pragma once
// Puts a mesh renderer on a named sorting layer when it starts, so a 3D mesh
// can be drawn among sprites and UI.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Brawnex {

class MeshSortingLayerSelector : public engine::MonoBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("renderer", renderer);
        v("sortingLayer", sortingLayer);
    }

    engine::Ref<engine::Renderer> renderer;
    std::string sortingLayer = "Default";

protected:
    void Start() override {
        if (engine::Renderer* r = renderer.get()) r->SetSortingLayerName(sortingLayer);
    }
};

}  // namespace Brawnex
