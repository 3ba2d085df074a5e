/*
 * Turns one on/off value into materials and light colours by looking up the matching status in
 * each lamp's two dictionaries. UpdateLampStatus flips the stored flag and passes it on, while
 * SetLampsStatus paints what it is given and leaves the flag alone.
 */
#include "world/props/FloorLampsController.h"

namespace Brawnex::World {

void FloorLampsController::UpdateLampStatus() {
    isEnabled = !isEnabled;
    SetLampsStatus(isEnabled);
}

void FloorLampsController::SetLampsStatus(bool on) {
    const Traps::LampsStatus key = on ? Traps::LampsStatus::Enable : Traps::LampsStatus::Disable;
    for (const LampData& lamp : lampsDatas) {
        std::shared_ptr<engine::Material> material;
        if (engine::MeshRenderer* mesh = lamp.LampMesh();
            mesh && lamp.LampsStatusColors().TryGetValue(key, material)) {
            auto materials = mesh->sharedMaterials();
            const int index = lamp.LampsMaterialIndex();
            // The slot must exist on this mesh: with two materials, only 0 and 1 pass.
            if (index >= 0 && static_cast<std::size_t>(index) < materials.size()) {
                materials[index] = material;
                mesh->SetSharedMaterials(std::move(materials));
            }
        }
        engine::Color color;
        if (engine::SpriteRenderer* light = lamp.LampLightSprite();
            light && lamp.LampsLightColors().TryGetValue(key, color))
            light->SetColor(color);
    }
}

}  // namespace Brawnex::World
