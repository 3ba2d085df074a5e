#pragma once
// The weapon kinds on offer (settings/ItemSettings.json), in stored order:
// the item installer hands them to the item stock service.

#include "engine/assets/SettingsAsset.h"
#include "library/containers/SerializableDictionary.h"
#include "services/items/ItemData.h"
#include "world/contracts/items/ItemType.h"

namespace Brawnex::Items {

class ItemSettings : public engine::SettingsAsset {
public:
    Module::General::SerializableDictionary<ItemType, ItemData> itemDatas;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("itemDatas", itemDatas);
    }
};

}  // namespace Brawnex::Items
