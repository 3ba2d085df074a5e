/*
 * Turns the stored icon names into sprites at each call, without keeping the result.
 */
#include "services/items/ItemData.h"

#include "engine/ui/UiAssets.h"

namespace Brawnex::Items {

namespace {

std::shared_ptr<engine::Sprite> LoadIcon(const std::string& name) {
    if (name.empty()) return nullptr;
    auto* assets = engine::UiAssets::Instance();
    // Null also when no UiAssets instance exists, so callers must expect it even for a named icon.
    return assets ? assets->LoadSprite(name) : nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> ItemData::AvailableIconSprite() const {
    return LoadIcon(availableIconSprite);
}

std::shared_ptr<engine::Sprite> ItemData::UnavailableIconSprite() const {
    return LoadIcon(unavailableIconSprite);
}

}  // namespace Brawnex::Items
