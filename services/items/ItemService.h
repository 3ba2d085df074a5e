#pragma once
// The weapon stock: loads the weapon record, offers every weapon kind of the
// item settings (ItemServiceInstaller::Settings) at each start and, on the
// first run, gives the player the default weapon. Every change is saved at
// once. Bound by the item installer as a single, eager instance behind
// IItemStockService<ItemData, ItemSaveData> and its own class; main thread
// only.

#include <memory>
#include <tuple>

#include "engine/di/Inject.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemData.h"
#include "services/items/WeaponProgressSaveData.h"
#include "services/save/IPreferenceManager.h"
#include "world/contracts/items/ItemServiceInstallerSettings.h"

namespace Brawnex::Items {

class ItemService : public IItemStockService<ItemData, ItemSaveData> {
public:
    using Inject =
        engine::InjectCtor<Services::IPreferenceManager&, const ItemServiceInstallerSettings&>;
    using Contracts = std::tuple<IItemStockService<ItemData, ItemSaveData>>;

    ItemService(Services::IPreferenceManager& preferenceManager,
                const ItemServiceInstallerSettings& itemSettings);

    ItemEvent& OnItemChanged() override { return onItemChanged; }
    ItemEvent& OnItemUnlocked() override { return onItemUnlocked; }
    ItemEvent& OnItemLocked() override { return onItemLocked; }
    ItemEvent& OnItemOpened() override { return onItemOpened; }
    ItemEvent& OnItemClosed() override { return onItemClosed; }

    std::vector<ItemType> DefaultItems() const override { return {ItemType::Bat}; }
    ItemType PlayerItemType() const override { return saveData->PlayerEquippedItemType; }
    const ItemsTable& ItemsDatabase() const override { return itemsDatabase; }
    const ParametersTable& ItemsGameplayParametersData() const override {
        return itemsGameplayParametersData;
    }
    void SetItemsGameplayParametersData(ParametersTable table) {
        itemsGameplayParametersData = std::move(table);
    }
    const Records& UnlockedItems() const override { return saveData->UnlockedItems; }
    const Records& AvailableItems() const override { return saveData->AvailableItems; }
    const std::vector<ItemType>& ViewedItems() const override { return saveData->ViewedItems; }

    const ItemData* GetPlayerItemData() const override;
    const ItemData* GetItemData(ItemType type) const override;
    void SetPlayerItem(ItemType type) override;
    bool IsItemUnlocked(ItemType type) const override;
    bool IsItemOpened(ItemType type) const override;
    void UnlockItem(ItemType type) override;
    void LockItem(ItemType type) override;
    void OpenItem(ItemType type) override;
    void CloseItem(ItemType type) override;
    bool IsItemCanCharges(ItemType type) const override;
    int32_t GetItemChargesCount(ItemType type) const override;
    void SetItemChargesCount(ItemType type, int32_t count) override;
    void SetItemViewed(ItemType type) override;
    bool IsItemViewed(ItemType type) const override;
    void UpdateItemGameplayParameters(
        ItemType type, const Brawnex::ItemGameplayParametersData& parameters) override;

private:
    void Save();

    ItemEvent onItemChanged;
    ItemEvent onItemUnlocked;
    ItemEvent onItemLocked;
    ItemEvent onItemOpened;
    ItemEvent onItemClosed;
    Services::IPreferenceManager& preferenceManager;
    const ItemServiceInstallerSettings& itemSettings;
    std::shared_ptr<WeaponProgressSaveData> saveData;
    ItemsTable itemsDatabase;
    ParametersTable itemsGameplayParametersData;
    // The start-up unlock pass saves once, after the loop.
    bool deferSaves = false;
    bool saveDeferred = false;
};

}  // namespace Brawnex::Items
