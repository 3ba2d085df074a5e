/*
 * Puts a skin's mesh and copies of its materials on a fighter's renderer, each only if the skin
 * has it.
 */
#include "fighters/feedback/DressInSkin.h"

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace Brawnex::Characters {

void DressInSkin(const CharacterVisualData& visualData, const Services::Wardrobe::SkinData& skin) {
    engine::SkinnedMeshRenderer* renderer = visualData.SkinnedMeshRenderer();
    if (!renderer) return;
    if (skin.SkinMesh()) renderer->SetSharedMesh(skin.SkinMesh());
    std::vector<std::shared_ptr<engine::Material>> copies;
    // Null entries are dropped, not kept as gaps: main, null, extra gives two materials, with
    // extra in second place.
    for (const auto& material : skin.SkinMaterials())
        if (material) copies.push_back(std::make_shared<engine::Material>(*material));
    if (!copies.empty()) renderer->SetSharedMaterials(std::move(copies));
}

}  // namespace Brawnex::Characters
