#pragma once
// The item settings record (ItemServiceInstaller::Settings), bound by the
// item settings installer (settings/ItemSettingsInstaller.json): the weapon
// table the item stock reads, the weapons laid out in each arena, and how
// long a broken arena weapon takes to come back.

#include <vector>

#include "library/containers/SerializableDictionary.h"
#include "services/items/ItemData.h"
#include "world/contracts/items/ItemType.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex::Items {

struct ItemServiceInstallerSettings {
    using ItemDatasTable = Module::General::SerializableDictionary<ItemType, ItemData>;
    using ItemsOnLocationTable =
        Module::General::SerializableDictionary<LocationTypes, std::vector<ItemType>>;

    /// Seconds before a broken arena weapon reappears at its start point.
    float spawnTime = 0;
    /// The weapon table, in shop order.
    ItemDatasTable itemDatas;
    /// Per arena, the weapons spawned at battle start: one per entry (repeats allowed).
    ItemsOnLocationTable itemsOnLocation;

    float SpawnTime() const { return spawnTime; }
    const ItemDatasTable& ItemDatas() const { return itemDatas; }
    const ItemsOnLocationTable& ItemsOnLocation() const { return itemsOnLocation; }

    template <class V>
    void Fields(V& v) {
        v("spawnTime", spawnTime);
        v("itemDatas", itemDatas);
        v("itemsOnLocation", itemsOnLocation);
    }
};

}  // namespace Brawnex::Items
