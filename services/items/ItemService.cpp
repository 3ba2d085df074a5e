/*
 * Keeps the player's weapon stock in a saved record. A weapon first enters UnlockedItems, moves to
 * AvailableItems when opened and goes back when closed, taking its charges along. The constructor
 * loads the record, copies the settings into lookup tables and brings the stock up to date with
 * them. Stock changes raise their event after the maps are updated but before the record is saved,
 * so listeners already see the new state.
 */
#include "services/items/ItemService.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Items {

using Module::General::SafeStringFormat;

ItemService::ItemService(Services::IPreferenceManager& preferenceManager,
                         const ItemServiceInstallerSettings& itemSettings)
    : preferenceManager(preferenceManager), itemSettings(itemSettings) {
    saveData = preferenceManager.LoadValue<WeaponProgressSaveData>();
    // Without a registered record type the manager has nothing to give; play on unsaved.
    if (!saveData) saveData = std::make_shared<WeaponProgressSaveData>();

    for (const auto& entry : itemSettings.itemDatas) {
        if (itemsDatabase.find(entry.Key) != itemsDatabase.end())
            engine::Debug::LogError(SafeStringFormat(
                "Item {0} is listed twice in the item settings; the last entry is used!",
                engine::EnumName(entry.Key)));
        itemsDatabase[entry.Key] = entry.Value;
        // A separate copy, so that UpdateItemGameplayParameters can change the values in use
        // without altering the settings row.
        itemsGameplayParametersData[entry.Key] = entry.Value.itemGameplayParametersData;
    }

    // UnlockItem saves after each weapon it adds. With saves deferred, ten new weapons cause one
    // write instead of ten, and a start that adds none causes no write.
    deferSaves = true;
    for (const auto& [type, data] : itemsDatabase) UnlockItem(type);
    deferSaves = false;
    if (saveDeferred) Save();

    // An empty map means the player owns no weapon yet. This must follow the unlocking above,
    // because OpenItem accepts only weapons found in UnlockedItems.
    if (saveData->AvailableItems.empty()) {
        for (ItemType type : DefaultItems()) {
            OpenItem(type);
            saveData->PlayerEquippedItemType = type;
            Save();
            SetItemViewed(type);
        }
    }
}

void ItemService::Save() {
    if (deferSaves) {
        saveDeferred = true;
        return;
    }
    saveDeferred = false;
    preferenceManager.SaveValue(saveData);
}

const ItemData* ItemService::GetPlayerItemData() const {
    return GetItemData(saveData->PlayerEquippedItemType);
}

const ItemData* ItemService::GetItemData(ItemType type) const {
    // The result points into itemsDatabase, so it must not be kept longer than the service.
    auto it = itemsDatabase.find(type);
    return it == itemsDatabase.end() ? nullptr : &it->second;
}

void ItemService::SetPlayerItem(ItemType type) {
    saveData->PlayerEquippedItemType = type;
    Save();
}

bool ItemService::IsItemUnlocked(ItemType type) const {
    return saveData->UnlockedItems.find(type) != saveData->UnlockedItems.end();
}

bool ItemService::IsItemOpened(ItemType type) const {
    return saveData->AvailableItems.find(type) != saveData->AvailableItems.end();
}

void ItemService::UnlockItem(ItemType type) {
    // Owned weapons are absent from UnlockedItems, so both maps are checked. Otherwise each start
    // would add an owned weapon there again with fresh charges.
    if (IsItemUnlocked(type) || IsItemOpened(type)) return;
    const ItemData* data = GetItemData(type);
    if (!data) {
        engine::Debug::LogError(
            SafeStringFormat("Attempt to unlock item <b>{0}</b>, which has no item settings!",
                             engine::EnumName(type)));
        return;
    }
    saveData->UnlockedItems[type] = ItemSaveData(type, data->baseChargeCount);
    onItemUnlocked.Invoke(type);
    Save();
}

void ItemService::LockItem(ItemType type) {
    // An owned weapon cannot be locked; it has to go through CloseItem first.
    if (IsItemOpened(type)) return;
    saveData->UnlockedItems.erase(type);
    onItemLocked.Invoke(type);
    Save();
}

void ItemService::OpenItem(ItemType type) {
    const bool unlocked = IsItemUnlocked(type);
    if (unlocked && !IsItemOpened(type)) {
        // The record is copied before the erase, so the charges carry over: a weapon unlocked with
        // 3 is owned with 3.
        saveData->AvailableItems[type] = saveData->UnlockedItems[type];
        saveData->UnlockedItems.erase(type);
        onItemOpened.Invoke(type);
        Save();
    } else if (unlocked) {
        engine::Debug::Log(
            SafeStringFormat("Item {0} was been added earlier", engine::EnumName(type)));
    } else {
        engine::Debug::Log(
            SafeStringFormat("Attempt to open locked item: <b>{0}</b>!", engine::EnumName(type)));
    }
}

void ItemService::CloseItem(ItemType type) {
    if (!IsItemOpened(type)) {
        engine::Debug::Log(
            SafeStringFormat("Item {0} wasn't been acquired!", engine::EnumName(type)));
        return;
    }
    // The reverse move keeps what is left: closing a weapon with 1 charge and opening it again
    // still gives 1, not the base count.
    saveData->UnlockedItems[type] = saveData->AvailableItems[type];
    saveData->AvailableItems.erase(type);
    onItemClosed.Invoke(type);
    Save();
}

bool ItemService::IsItemCanCharges(ItemType type) const {
    const ItemData* data = GetItemData(type);
    if (!data) {
        engine::Debug::LogError(
            SafeStringFormat("Item <b>{0}</b> has no item settings!", engine::EnumName(type)));
        return false;
    }
    // Both None and Uncountable give false.
    return data->chargesCountableType == ItemChargesCountableType::Countable;
}

int32_t ItemService::GetItemChargesCount(ItemType type) const {
    // Owned stock is looked up first, then unlocked stock. A result of 0 can mean either no
    // charges left or a weapon in neither map.
    if (auto it = saveData->AvailableItems.find(type); it != saveData->AvailableItems.end())
        return it->second.Count;
    if (auto it = saveData->UnlockedItems.find(type); it != saveData->UnlockedItems.end())
        return it->second.Count;
    return 0;
}

void ItemService::SetItemChargesCount(ItemType type, int32_t count) {
    ItemSaveData* record = nullptr;
    if (auto it = saveData->AvailableItems.find(type); it != saveData->AvailableItems.end())
        record = &it->second;
    else if (auto un = saveData->UnlockedItems.find(type); un != saveData->UnlockedItems.end())
        record = &un->second;
    if (!record) {
        engine::Debug::LogError(
            SafeStringFormat("Attempt to set charges of item <b>{0}</b>, which is not in stock!",
                             engine::EnumName(type)));
        return;
    }
    // The pointer refers to the entry inside the map, so this edits the saved record itself.
    record->SetCount(count);
    Save();
}

void ItemService::SetItemViewed(ItemType type) {
    auto& viewed = saveData->ViewedItems;
    // Keeps the list free of duplicates and avoids a save when nothing changes.
    if (std::find(viewed.begin(), viewed.end(), type) != viewed.end()) return;
    viewed.push_back(type);
    Save();
}

bool ItemService::IsItemViewed(ItemType type) const {
    const auto& viewed = saveData->ViewedItems;
    return std::find(viewed.begin(), viewed.end(), type) != viewed.end();
}

void ItemService::UpdateItemGameplayParameters(
    ItemType type, const Brawnex::ItemGameplayParametersData& parameters) {
    auto it = itemsGameplayParametersData.find(type);
    // Kinds without settings are ignored. The change is not saved, so a newly built service starts
    // from the settings values again.
    if (it != itemsGameplayParametersData.end()) it->second = parameters;
}

}  // namespace Brawnex::Items
