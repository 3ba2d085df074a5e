#pragma once
// The weapon stock as the fighter's weapon spawner, the arena's weapon spawner
// and the screens see it: which weapons are offered, owned, seen and equipped,
// their charges, and the run-time table of their gameplay parameters.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "world/contracts/items/ItemGameplayParametersData.h"
#include "world/contracts/items/ItemType.h"

namespace Brawnex::Items {

template <class TItemData, class TItemSaveData>
class IItemStockService {
public:
    using ItemEvent = engine::Event<ItemType>;
    using Records = nlohmann::ordered_map<ItemType, TItemSaveData>;
    using ItemsTable = nlohmann::ordered_map<ItemType, TItemData>;
    using ParametersTable = nlohmann::ordered_map<ItemType, ItemGameplayParametersData>;

    virtual ~IItemStockService() = default;

    /// Declared for listeners; no operation raises it.
    virtual ItemEvent& OnItemChanged() = 0;
    virtual ItemEvent& OnItemUnlocked() = 0;
    virtual ItemEvent& OnItemLocked() = 0;
    virtual ItemEvent& OnItemOpened() = 0;
    virtual ItemEvent& OnItemClosed() = 0;

    /// A new list holding `Bat`, the weapon of a new player.
    virtual std::vector<ItemType> DefaultItems() const = 0;
    virtual ItemType PlayerItemType() const = 0;
    virtual const ItemsTable& ItemsDatabase() const = 0;
    virtual const ParametersTable& ItemsGameplayParametersData() const = 0;
    // The saved record's maps and list, live.
    virtual const Records& UnlockedItems() const = 0;
    virtual const Records& AvailableItems() const = 0;
    virtual const std::vector<ItemType>& ViewedItems() const = 0;

    /// Null when the equipped kind, or `type`, has no settings.
    virtual const TItemData* GetPlayerItemData() const = 0;
    virtual const TItemData* GetItemData(ItemType type) const = 0;
    virtual void SetPlayerItem(ItemType type) = 0;
    virtual bool IsItemUnlocked(ItemType type) const = 0;
    virtual bool IsItemOpened(ItemType type) const = 0;
    virtual void UnlockItem(ItemType type) = 0;
    virtual void LockItem(ItemType type) = 0;
    virtual void OpenItem(ItemType type) = 0;
    virtual void CloseItem(ItemType type) = 0;
    /// The kind's charges are counted (spent one per battle).
    virtual bool IsItemCanCharges(ItemType type) const = 0;
    virtual int32_t GetItemChargesCount(ItemType type) const = 0;
    virtual void SetItemChargesCount(ItemType type, int32_t count) = 0;
    virtual void SetItemViewed(ItemType type) = 0;
    virtual bool IsItemViewed(ItemType type) const = 0;
    virtual void UpdateItemGameplayParameters(ItemType type,
                                              const ItemGameplayParametersData& parameters) = 0;
};

}  // namespace Brawnex::Items
