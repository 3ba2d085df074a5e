#pragma once
// One weapon kind's settings, a row of the item settings' weapon table: the
// template the arena's and the fighter's own weapon are made from, the shop
// icons and price, the charges given when it is unlocked and whether they
// are counted, and its hit tuning (handed to the weapon by the spawners).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RefCodec.h"
#include "services/items/ItemChargesCountableType.h"
#include "world/contracts/items/ItemGameplayParametersData.h"

namespace Brawnex::Items {

struct ItemData {
    /// A prefab whose root carries the weapon's WeaponController.
    engine::Ref<engine::GameObject> itemTemplate;
    // The icons are named sprites ("Sheet/Sprite" of data/ui/sprites), loaded when read.
    std::string availableIconSprite;
    std::string unavailableIconSprite;
    /// Shop price in gems.
    int32_t gemsCost = 0;
    /// Carried in the record; nothing reads it.
    int32_t chargesCost = 0;
    ItemChargesCountableType chargesCountableType = ItemChargesCountableType::None;
    int32_t baseChargeCount = 0;
    Brawnex::ItemGameplayParametersData itemGameplayParametersData;

    const engine::Ref<engine::GameObject>& ItemTemplate() const { return itemTemplate; }
    /// The icon of an owned or obtainable weapon; null when unset.
    std::shared_ptr<engine::Sprite> AvailableIconSprite() const;
    /// The icon of a weapon not yet obtainable; null when unset.
    std::shared_ptr<engine::Sprite> UnavailableIconSprite() const;
    int32_t GemsCost() const { return gemsCost; }
    int32_t ChargesCost() const { return chargesCost; }
    ItemChargesCountableType ChargesCountableType() const { return chargesCountableType; }
    int32_t BaseChargeCount() const { return baseChargeCount; }
    const Brawnex::ItemGameplayParametersData& ItemGameplayParametersData() const {
        return itemGameplayParametersData;
    }

    template <class V>
    void Fields(V& v) {
        v("itemTemplate", itemTemplate);
        v("availableIconSprite", availableIconSprite);
        v("unavailableIconSprite", unavailableIconSprite);
        v("gemsCost", gemsCost);
        v("chargesCost", chargesCost);
        v("chargesCountableType", chargesCountableType);
        v("baseChargeCount", baseChargeCount);
        v("itemGameplayParametersData", itemGameplayParametersData);
    }
};

}  // namespace Brawnex::Items
