// The weapon stock's transitions: first run, open, close, charges, viewing,
// the parameter table and the saves they cost.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "services/items/ItemService.h"
#include "services/items/ItemsTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Items {
namespace {

constexpr const char* kKey = "Brawnex.Items.WeaponProgressSaveData";

// The fixture configures one uncountable and two countable weapons. Mace is left out, so the tests
// can use it as a kind without settings or add it later.
class ItemServiceTest : public engine::test::EngineFixture {
protected:
    ItemServiceTest() {
        RegisterItemsTypes();
        Add(ItemType::Bat, 0, ItemChargesCountableType::Uncountable);
        Add(ItemType::Axe, 3, ItemChargesCountableType::Countable);
        Add(ItemType::Katana, 5, ItemChargesCountableType::Countable);
    }
    // The multiplier is derived from the charges, so kinds with different charges can be told
    // apart: Bat gets 3, Axe 6, Katana 8, and a Mace added with 2 charges gets 5.
    void Add(ItemType type, int charges, ItemChargesCountableType countable) {
        ItemData data;
        data.baseChargeCount = charges;
        data.chargesCountableType = countable;
        data.itemGameplayParametersData.damageMultiplier = 3.0f + static_cast<float>(charges);
        settings.itemDatas.Add(type, data);
    }
    // Calling this again plays a restart of the game: a new service is built on the same
    // preferences and settings. The new one is constructed before the old one is destroyed, and a
    // reference from an earlier call must not be used afterwards.
    ItemService& Start() {
        stock = std::make_unique<ItemService>(prefs, settings);
        return *stock;
    }
    bool LogHas(const char* text) { return log().Contains(engine::LogLevel::Info, text); }

    ItemServiceInstallerSettings settings;
    Tests::FakePreferenceManager prefs;
    // Declared after the settings and preferences it is built from, so it is destroyed before
    // them.
    std::unique_ptr<ItemService> stock;
};

TEST_F(ItemServiceTest, ANewPlayerOwnsTheBatAndIsOfferedTheRest) {
    // A default record has nothing equipped, so the bat seen below comes from the service's first
    // run and not from the record's initial values.
    EXPECT_EQ(WeaponProgressSaveData{}.PlayerEquippedItemType, ItemType::None);
    auto& s = Start();
    EXPECT_TRUE(s.IsItemOpened(ItemType::Bat));
    EXPECT_EQ(s.PlayerItemType(), ItemType::Bat);
    EXPECT_TRUE(s.IsItemViewed(ItemType::Bat));
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Axe), 3);
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Katana), 5);
    // Axe and Katana. The bat is already opened and is not counted among the unlocked ones.
    EXPECT_EQ(s.UnlockedItems().size(), 2u);
    EXPECT_EQ(s.GetPlayerItemData(), s.GetItemData(ItemType::Bat));
    EXPECT_EQ(s.GetItemData(ItemType::Mace), nullptr);
    EXPECT_TRUE(s.IsItemCanCharges(ItemType::Axe));
    EXPECT_FALSE(s.IsItemCanCharges(ItemType::Bat));
    // The new record, the unlock pass once, then open, equip and view.
    EXPECT_EQ(prefs.SaveCount(kKey), 5);
}

TEST_F(ItemServiceTest, AKindAddedLaterIsOfferedAndStockedKindsKeepTheirCounts) {
    // The count is moved away from the configured 3, so a restart that refilled the stock would
    // show.
    Start().SetItemChargesCount(ItemType::Axe, 1);
    Add(ItemType::Mace, 2, ItemChargesCountableType::Countable);
    // Forgets the saves of the first run, so the count below covers the second start alone.
    prefs.saves.clear();
    auto& s = Start();
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Axe), 1);
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Mace), 2);
    // The stored record already owns the bat, so the five saves of a first run shrink to one for
    // the unlock pass that adds Mace.
    EXPECT_EQ(prefs.SaveCount(kKey), 1);
}

TEST_F(ItemServiceTest, OpenAndCloseMoveTheRecordWithItsCharges) {
    auto& s = Start();
    std::vector<ItemType> opened, closed;
    // Subscribed after Start, so the opening of the bat is not in the lists.
    s.OnItemOpened().Subscribe([&](ItemType t) { opened.push_back(t); });
    s.OnItemClosed().Subscribe([&](ItemType t) { closed.push_back(t); });

    // Two differs from the configured three, so the checks after opening and closing show the
    // count travelling with the record and not being reset from the settings.
    s.SetItemChargesCount(ItemType::Axe, 2);
    s.OpenItem(ItemType::Axe);
    EXPECT_TRUE(s.IsItemOpened(ItemType::Axe));
    EXPECT_FALSE(s.IsItemUnlocked(ItemType::Axe));
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Axe), 2);

    // The next two calls must be refused without a save. An opened weapon has left the unlocked
    // list, so opening it again gives the same message as opening a locked one.
    const int saves = prefs.SaveCount(kKey);
    s.OpenItem(ItemType::Axe);
    EXPECT_TRUE(LogHas("Attempt to open locked item: <b>Axe</b>!"));
    s.LockItem(ItemType::Axe);  // owned weapons cannot be locked
    EXPECT_TRUE(s.IsItemOpened(ItemType::Axe));
    EXPECT_EQ(prefs.SaveCount(kKey), saves);

    s.CloseItem(ItemType::Axe);
    EXPECT_TRUE(s.IsItemUnlocked(ItemType::Axe));
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Axe), 2);
    s.CloseItem(ItemType::Axe);
    EXPECT_TRUE(LogHas("Item Axe wasn't been acquired!"));
    // Four open and close calls were made, but the two refused ones raised no event, so each list
    // holds a single entry.
    EXPECT_EQ(opened, std::vector<ItemType>{ItemType::Axe});
    EXPECT_EQ(closed, std::vector<ItemType>{ItemType::Axe});
}

TEST_F(ItemServiceTest, LockedWeaponsCannotBeOpened) {
    auto& s = Start();
    int locked = 0;
    s.OnItemLocked().Subscribe([&](ItemType) { ++locked; });
    s.LockItem(ItemType::Katana);
    EXPECT_EQ(locked, 1);
    EXPECT_FALSE(s.IsItemUnlocked(ItemType::Katana));
    // Locking drops the record together with its charges, and a kind without a record reads as 0.
    // Unlocking builds a new record from the settings, hence the 5 below.
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Katana), 0);
    s.OpenItem(ItemType::Katana);
    EXPECT_FALSE(s.IsItemOpened(ItemType::Katana));
    EXPECT_TRUE(LogHas("Attempt to open locked item: <b>Katana</b>!"));
    s.UnlockItem(ItemType::Katana);
    EXPECT_EQ(s.GetItemChargesCount(ItemType::Katana), 5);
    s.UnlockItem(ItemType::Mace);  // no settings
    EXPECT_FALSE(s.IsItemUnlocked(ItemType::Mace));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Attempt to unlock item <b>Mace</b>, which has no item settings!"));
}

TEST_F(ItemServiceTest, ViewingTwiceStoresAndSavesOnce) {
    auto& s = Start();
    const int saves = prefs.SaveCount(kKey);
    s.SetItemViewed(ItemType::Axe);
    s.SetItemViewed(ItemType::Axe);
    // The bat comes first because the first run already marked it as viewed. The second call for
    // Axe adds neither an entry nor a save.
    EXPECT_EQ(s.ViewedItems(), (std::vector<ItemType>{ItemType::Bat, ItemType::Axe}));
    EXPECT_EQ(prefs.SaveCount(kKey), saves + 1);
}

TEST_F(ItemServiceTest, GameplayParametersAreReplacedOnlyForConfiguredKinds) {
    auto& s = Start();
    EXPECT_FLOAT_EQ(s.ItemsGameplayParametersData().at(ItemType::Katana).damageMultiplier, 8.0f);
    ItemGameplayParametersData tuned;
    tuned.damageMultiplier = 10;
    s.UpdateItemGameplayParameters(ItemType::Katana, tuned);
    // Mace has no settings and therefore no row in the table. The update must not create one,
    // which the count of 0 confirms.
    s.UpdateItemGameplayParameters(ItemType::Mace, tuned);
    EXPECT_FLOAT_EQ(s.ItemsGameplayParametersData().at(ItemType::Katana).damageMultiplier, 10.0f);
    EXPECT_EQ(s.ItemsGameplayParametersData().count(ItemType::Mace), 0u);
    // The settings themselves are untouched.
    EXPECT_FLOAT_EQ(s.GetItemData(ItemType::Katana)->itemGameplayParametersData.damageMultiplier,
                    8.0f);
}

}  // namespace
}  // namespace Brawnex::Items
