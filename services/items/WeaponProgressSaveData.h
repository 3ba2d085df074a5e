#pragma once
// The weapon stock's saved record: weapons offered (unlocked) and owned
// (available) with their charges, weapons seen, and the one taken into battle.

#include <vector>

#include <nlohmann/json.hpp>

#include "services/items/ItemSaveData.h"

namespace Brawnex::Items {

/// Weapon kind -> its record, in the order the kinds were stocked.
using ItemRecords = nlohmann::ordered_map<ItemType, ItemSaveData>;

class WeaponProgressSaveData {
public:
    ItemRecords UnlockedItems;
    ItemRecords AvailableItems;
    std::vector<ItemType> ViewedItems;
    ItemType PlayerEquippedItemType = ItemType::None;

    template <class V>
    void Fields(V& v) {
        v("UnlockedItems", UnlockedItems);
        v("AvailableItems", AvailableItems);
        v("ViewedItems", ViewedItems);
        v("PlayerEquippedItemType", PlayerEquippedItemType);
    }
};

}  // namespace Brawnex::Items
