#pragma once
// One stocked weapon in the weapon record: its kind and the charges left.

#include <cstdint>

#include "world/contracts/items/ItemType.h"

namespace Brawnex::Items {

class ItemSaveData {
public:
    ItemSaveData() = default;
    ItemSaveData(Brawnex::Items::ItemType itemType, int32_t count)
        : ItemType(itemType), Count(count) {}

    void SetCount(int32_t count) { Count = count; }

    Brawnex::Items::ItemType ItemType = Brawnex::Items::ItemType::None;
    int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v("ItemType", ItemType);
        v("Count", Count);
    }
};

}  // namespace Brawnex::Items
