#pragma once
// One weapon kind's settings as the item stock reads them: the charges given
// when it is unlocked, whether charges are counted, and its hit tuning, which
// the stock hands on to the arena's weapon spawner unread.

#include <cstdint>

#include "services/items/ItemChargesCountableType.h"
#include "world/contracts/items/ItemGameplayParametersData.h"

namespace Brawnex::Items {

struct ItemData {
    int32_t baseChargeCount = 0;
    ItemChargesCountableType chargesCountableType = ItemChargesCountableType::None;
    ItemGameplayParametersData itemGameplayParametersData;

    template <class V>
    void Fields(V& v) {
        v("baseChargeCount", baseChargeCount);
        v("chargesCountableType", chargesCountableType);
        v("itemGameplayParametersData", itemGameplayParametersData);
    }
};

}  // namespace Brawnex::Items
