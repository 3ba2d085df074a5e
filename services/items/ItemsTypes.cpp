/*
 * Ties the weapon stock's record class to the fixed name under which the JSON layer knows it.
 */
#include "services/items/ItemsTypes.h"

#include "engine/json/RegisterRecord.h"
#include "services/items/WeaponProgressSaveData.h"

namespace Brawnex::Items {

void RegisterItemsTypes() {
    engine::RegisterRecord<WeaponProgressSaveData>("Brawnex.Items.WeaponProgressSaveData");
}

}  // namespace Brawnex::Items
