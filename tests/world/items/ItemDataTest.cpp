// The weapon records and the shipped weapon table: the records' defaults and
// the throw bands, every kind's template spawning a weapon that can be taken
// up, the arena lists, and the installers composing the stock and the factory.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemService.h"
#include "services/items/ItemsTypes.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/world/items/ItemsTestSupport.h"
#include "world/items/ItemServiceInstaller.h"
#include "world/items/ItemSettingsInstaller.h"

namespace Brawnex::Items::test {
namespace {

// Checks the plain weapon records first and then the shipped table that is built from them. The
// table tests load the settings installer, spawn each weapon through the fixture's factory and
// take it through one round of pick-up and drop. The last test installs the same settings into a
// container of its own and gets the stock and the weapon factory from there.
TEST(ItemGameplayParametersDataTest, ZeroArgumentsKeepTheDefaults) {
    // A zero argument means not given: the damage multiplier stays at 3 instead of becoming 0. For
    // the velocity impulse multiplier both readings give 0.
    const ItemGameplayParametersData zeros(0, 0, 0, 0, 0);
    EXPECT_EQ(zeros.damageMultiplier, 3);
    EXPECT_EQ(zeros.defaultThrowDamageMultiplier, 2);
    EXPECT_EQ(zeros.velocityImpulseMultiplier, 0);
    const ItemGameplayParametersData set(5, 6, 7, 8, 9);
    EXPECT_EQ(set.damageMultiplier, 5);
    EXPECT_EQ(set.maxVelocityImpulse, 6);
    EXPECT_EQ(set.velocityImpulseMultiplier, 7);
    EXPECT_EQ(set.minimalRotationSpeed, 8);
    EXPECT_EQ(set.minimalVelocity, 9);
    // The constructor has no argument for this field, so it keeps its default of 2 whatever is
    // passed.
    EXPECT_EQ(set.defaultThrowDamageMultiplier, 2);
    EXPECT_EQ(ItemThrowDamageMultiplierData{}.damageMultiplier, 2);
}

TEST(ItemThrowDamageMultiplierDataTest, TheFirstBandHoldingThePowerGivesTheMultiplier) {
    // Each band is a multiplier followed by its lower and upper bound. The third lies inside the
    // first, so it can only win if the order of the list is ignored.
    const std::vector<ItemThrowDamageMultiplierData> bands = {
        {1.5f, 0.0f, 0.5f}, {2.5f, 0.5f, 1.0f}, {9.0f, 0.2f, 0.3f}};
    struct Case {
        float power, multiplier;
    };
    // Both bounds count as inside. Power 0.5 belongs to the first two bands and the earlier one
    // gives 1.5, while 0.51 falls to the second. 1.2 is in no band and gets the fallback 4.
    for (const Case& c : {Case{0.0f, 1.5f}, Case{0.25f, 1.5f}, Case{0.5f, 1.5f}, Case{0.51f, 2.5f},
                          Case{1.0f, 2.5f}, Case{1.2f, 4.0f}})
        EXPECT_EQ(SelectThrowDamageMultiplier(bands, 4.0f, c.power), c.multiplier) << c.power;
    EXPECT_EQ(SelectThrowDamageMultiplier({}, 4.0f, 0.5f), 4.0f);
}

class ShippedWeaponsTest : public ItemsFixture {
protected:
    ShippedWeaponsTest() {
        RegisterItemsTypes();
        installer = engine::Assets::Load<ItemSettingsInstaller>();
    }
    std::shared_ptr<ItemSettingsInstaller> installer;
};

TEST_F(ShippedWeaponsTest, EveryKindSpawnsAWeaponThatCanBeTakenUp) {
    ASSERT_NE(installer, nullptr);
    const ItemServiceInstaller::Settings& settings = installer->ItemSettings;
    EXPECT_GT(settings.SpawnTime(), 0);
    EXPECT_EQ(settings.ItemDatas().Count(), 24);
    std::set<ItemType> kinds;
    // One holder serves all the kinds, so each weapon has to be dropped again before the next can
    // be taken.
    TestFighter holder("Holder");
    for (const auto& [type, data] : settings.ItemDatas()) {
        const std::string name(engine::EnumName(type));
        kinds.insert(type);
        ASSERT_TRUE(data.ItemTemplate()) << name;
        auto made = factory.Create(data.ItemTemplate().get(), nullptr);
        auto* weapon = dynamic_cast<WeaponController*>(made.get());
        ASSERT_NE(weapon, nullptr) << name;
        // A spawned copy bears its template's name plus this suffix, so the check also ties the
        // template's name to the enum name.
        EXPECT_EQ(weapon->ItemName(), name + "(Clone)");
        EXPECT_TRUE(weapon->itemPickableRigidbodies.ContainsKey(ItemPickablePart::MainPart))
            << name;
        EXPECT_TRUE(weapon->takeUpCollider) << name;
        EXPECT_TRUE(weapon->meshFilter && weapon->meshFilter->sharedMesh()) << name;
        EXPECT_TRUE(weapon->defaultMaterial && weapon->waitingMaterial) << name;
        EXPECT_GE(weapon->Colliders().size(), 2u) << name;
        // Its shop icons, from the generated Weapons sheet.
        const auto icon = data.AvailableIconSprite(), locked = data.UnavailableIconSprite();
        ASSERT_TRUE(icon && locked) << name;
        EXPECT_EQ(icon->name, name) << name;
        EXPECT_EQ(locked->name, name + "Locked") << name;
        const auto& gameplay = data.ItemGameplayParametersData();
        EXPECT_TRUE(gameplay.canWeaponBreak) << name;
        EXPECT_GT(gameplay.attackCounterToBreak, 0) << name;
        EXPECT_EQ(gameplay.throwDamageMultipliers.size(), 2u) << name;
        // The two must agree in both directions: a countable weapon needs charges to start with,
        // and one that isn't countable must not list any.
        EXPECT_EQ(data.ChargesCountableType() == ItemChargesCountableType::Countable,
                  data.BaseChargeCount() > 0)
            << name;

        // The parameters are set before the dealer is examined below, because it is this call that
        // passes the tuning on to it.
        weapon->SetWeaponParameters(gameplay);
        weapon->SetStartPosition({0, 1, 0});
        // Its damage dealer takes the weapon's tuning and hits for the holder
        // while it is held.
        auto* dealer =
            dynamic_cast<Characters::DamageDealerCollision*>(weapon->damageDealerCollision.get());
        ASSERT_NE(dealer, nullptr) << name;
        EXPECT_FLOAT_EQ(dealer->damageMultiplier, gameplay.damageMultiplier) << name;
        EXPECT_FALSE(dealer->IsActive()) << name;
        ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon)) << name;
        EXPECT_TRUE(dealer->IsActive()) << name;
        EXPECT_EQ(dealer->Fighter(), &holder.Entity()) << name;
        holder.pickUp.DropCurrentItem(false);
        EXPECT_FALSE(dealer->IsActive()) << name;
        // The drop clears the fighter as well as the active flag, so a weapon lying about no
        // longer hits on behalf of its last holder.
        EXPECT_EQ(dealer->Fighter(), nullptr) << name;
        engine::Object::Destroy(weapon->gameObject());
        // A frame is run so that the destroyed weapon is gone before the next kind is spawned.
        RunFrames(1);
    }
    EXPECT_EQ(kinds.size(), 24u);
    EXPECT_FALSE(kinds.count(ItemType::None) || kinds.count(ItemType::NoWeapon));

    // Every arena lays out weapons of the table.
    EXPECT_EQ(settings.ItemsOnLocation().Count(), 14);
    for (const auto& [location, weapons] : settings.ItemsOnLocation()) {
        EXPECT_FALSE(weapons.empty()) << engine::EnumName(location);
        // An arena may only list kinds that were spawned above; any other would have no data to
        // make a weapon from.
        for (ItemType type : weapons) EXPECT_TRUE(kinds.count(type)) << engine::EnumName(location);
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ShippedWeaponsTest, TheInstallersComposeTheStockAndTheWeaponFactory) {
    ASSERT_NE(installer, nullptr);
    // Declared before the container, which only borrows it through a deleter that does nothing,
    // and so destroyed after it.
    Tests::FakePreferenceManager prefs;
    engine::DiContainer scene;
    scene.Bind<Services::IPreferenceManager>().FromInstance(
        std::shared_ptr<Services::IPreferenceManager>(&prefs, [](auto*) {}));
    scene.Bind<IVisualEffectService>().FromInstance(
        std::static_pointer_cast<IVisualEffectService>(effects));
    auto* items = engine::GameObject::Create("Installers")->AddComponent<ItemServiceInstaller>();
    scene.InstallInstance(*items);
    scene.InstallInstance(*installer);
    // Roots are resolved only after both installers have run, since the services need the settings
    // as well as the bindings.
    scene.ResolveRoots();

    auto stock = scene.Resolve<IItemStockService<ItemData, ItemSaveData>>();
    ASSERT_NE(stock, nullptr);
    // The interface and the concrete type must lead to one object; two would each keep their own
    // stock.
    EXPECT_EQ(stock.get(), scene.Resolve<ItemService>().get());
    EXPECT_EQ(stock->PlayerItemType(), ItemType::Bat);  // a new player's weapon
    // One fewer than the 24 weapons of the table, so a single kind is still locked with these
    // fresh preferences.
    EXPECT_EQ(stock->UnlockedItems().size(), 23u);

    const ItemData* bat = stock->GetPlayerItemData();
    ASSERT_NE(bat, nullptr);
    auto weapon =
        scene.Resolve<WeaponController::Factory>()->Create(bat->ItemTemplate().get(), nullptr);
    ASSERT_NE(weapon, nullptr);
    weapon->SetStartPosition({0, 1, 0});
    // Made through the container: injected, so it has its waiting look.
    EXPECT_NE(dynamic_cast<WeaponController&>(*weapon).WaitingHandler(), nullptr);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Items::test
