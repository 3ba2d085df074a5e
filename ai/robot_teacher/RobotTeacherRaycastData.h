#pragma once
// The robot template's vision cone: the floor mesh and its material template
// (copied per robot, so each cone's look is its own).

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Brawnex::AI {

struct RobotTeacherRaycastData {
    engine::Ref<engine::MeshRenderer> radialMesh;
    std::shared_ptr<engine::Material> raycastVisualMaterial;

    engine::MeshRenderer* RadialMesh() const { return radialMesh.get(); }
    const std::shared_ptr<engine::Material>& RaycastVisualMaterial() const {
        return raycastVisualMaterial;
    }

    template <class V>
    void Fields(V& v) {
        v("radialMesh", radialMesh);
        v("raycastVisualMaterial", raycastVisualMaterial);
    }
};

}  // namespace Brawnex::AI
