/*
 * Turns a skin's stored sprite names and material fields into what callers draw with. Portraits
 * are looked up by name on each call, while the material getters build a fresh list.
 */
#include "services/wardrobe/SkinData.h"

#include "engine/ui/UiAssets.h"

namespace Brawnex::Services::Wardrobe {

namespace {

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) {
    // An empty name or a missing UI asset store gives null.
    if (name.empty()) return nullptr;
    auto* assets = engine::UiAssets::Instance();
    return assets ? assets->LoadSprite(name) : nullptr;
}

// The first material is added even when null, so index 0 stays the main one; two extras give three
// entries.
std::vector<std::shared_ptr<engine::Material>> Join(
    const std::shared_ptr<engine::Material>& first,
    const std::vector<std::shared_ptr<engine::Material>>& rest) {
    std::vector<std::shared_ptr<engine::Material>> out;
    out.reserve(1 + rest.size());
    out.push_back(first);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace

std::shared_ptr<engine::Sprite> SkinData::SkinAvatar() const {
    return LoadSprite(skinAvatar);
}
std::shared_ptr<engine::Sprite> SkinData::SkinAvatarNotPurchased() const {
    return LoadSprite(skinAvatarNotPurchased);
}
std::shared_ptr<engine::Sprite> SkinData::SkinDeadAvatar() const {
    return LoadSprite(skinDeadAvatar);
}

std::vector<std::shared_ptr<engine::Material>> SkinData::SkinMaterials() const {
    return Join(skinMaterial, additionalSkinMaterials);
}
std::vector<std::shared_ptr<engine::Material>> SkinData::SkinPreviewMaterials() const {
    return Join(previewSkinMaterial, additionalPreviewSkinMaterials);
}

}  // namespace Brawnex::Services::Wardrobe
