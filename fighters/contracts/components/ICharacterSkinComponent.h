#pragma once
// The fighter's skin: the wardrobe record it wears and how it dresses the
// visual parts.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterComponent.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::Characters {

class ICharacterSkinComponent : public ICharacterComponent {
public:
    virtual const Services::Wardrobe::SkinData& SkinData() const = 0;

    /// Dresses `visualData`'s skinned renderer in SkinData: the skin's mesh,
    /// when it has one, and a copy of each of its materials (main, then the
    /// additional ones), so no two fighters share a material. A skin without
    /// any material keeps the renderer's materials; a renderer that is
    /// missing is left alone.
    virtual void SetSkin(const CharacterVisualData& visualData) {
        engine::SkinnedMeshRenderer* renderer = visualData.SkinnedMeshRenderer();
        if (!renderer) return;
        const Services::Wardrobe::SkinData& skin = SkinData();
        if (skin.SkinMesh()) renderer->SetSharedMesh(skin.SkinMesh());
        std::vector<std::shared_ptr<engine::Material>> copies;
        for (const auto& material : skin.SkinMaterials())
            if (material) copies.push_back(std::make_shared<engine::Material>(*material));
        if (!copies.empty()) renderer->SetSharedMaterials(std::move(copies));
    }
};

}  // namespace Brawnex::Characters
