#pragma once
// One skin of the wardrobe catalogue, authored in the wardrobe settings: the
// materials and mesh a fighter wearing it gets, its portraits, its price and
// its particle effect. Read by the wardrobe, the skin component, the previews
// and the screens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "world/contracts/effects/VisualEffectType.h"

namespace Brawnex::Services::Wardrobe {

struct SkinData {
    std::string skinName;
    std::shared_ptr<engine::Material> skinMaterial;
    std::shared_ptr<engine::Material> previewSkinMaterial;
    /// May be empty: previews then keep their mesh.
    std::shared_ptr<engine::Mesh> skinMesh;
    // Portraits are named sprites ("Sheet/Sprite" of data/ui/sprites), loaded when read.
    std::string skinAvatar;
    std::string skinAvatarNotPurchased;
    std::string skinDeadAvatar;
    int32_t gemsCost = 0;
    /// Authored; the material getters do not consult it.
    bool hasAdditionalMaterials = false;
    std::vector<std::shared_ptr<engine::Material>> additionalSkinMaterials;
    std::vector<std::shared_ptr<engine::Material>> additionalPreviewSkinMaterials;
    VisualEffectType visualEffectType = VisualEffectType::None;

    const std::string& SkinName() const { return skinName; }
    const std::shared_ptr<engine::Material>& SkinMaterial() const { return skinMaterial; }
    const std::shared_ptr<engine::Material>& PreviewSkinMaterial() const {
        return previewSkinMaterial;
    }
    const std::shared_ptr<engine::Mesh>& SkinMesh() const { return skinMesh; }
    std::shared_ptr<engine::Sprite> SkinAvatar() const;
    std::shared_ptr<engine::Sprite> SkinAvatarNotPurchased() const;
    std::shared_ptr<engine::Sprite> SkinDeadAvatar() const;
    int32_t GemsCost() const { return gemsCost; }
    VisualEffectType SkinVisualEffectType() const { return visualEffectType; }

    /// A new list: `skinMaterial`, then the additional ones in order.
    std::vector<std::shared_ptr<engine::Material>> SkinMaterials() const;
    /// A new list: `previewSkinMaterial`, then the additional preview ones in order.
    std::vector<std::shared_ptr<engine::Material>> SkinPreviewMaterials() const;

    template <class V>
    void Fields(V& v) {
        v("skinName", skinName);
        v("skinMaterial", skinMaterial);
        v("previewSkinMaterial", previewSkinMaterial);
        v("skinMesh", skinMesh);
        v("skinAvatar", skinAvatar);
        v("skinAvatarNotPurchased", skinAvatarNotPurchased);
        v("skinDeadAvatar", skinDeadAvatar);
        v("gemsCost", gemsCost);
        v("hasAdditionalMaterials", hasAdditionalMaterials);
        v("additionalSkinMaterials", additionalSkinMaterials);
        v("additionalPreviewSkinMaterials", additionalPreviewSkinMaterials);
        v("visualEffectType", visualEffectType);
    }
};

}  // namespace Brawnex::Services::Wardrobe
