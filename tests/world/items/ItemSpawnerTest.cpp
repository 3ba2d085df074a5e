// The arena's item spawner: weapons laid out at distinct random points and
// published through the weapon holder, surplus entries and missing kinds
// skipped, none in the tutorial match, a broken weapon back at its start
// point after the respawn time in unscaled time, and everything gone at the
// battle end, out of its holder's hand first.

#include "world/items/ItemSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/EngineTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Resources.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/items/ItemService.h"
#include "services/items/ItemsTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/world/items/ItemsTestSupport.h"
#include "world/contracts/items/LocationCharacterWeaponHolder.h"
#include "world/items/WeaponControllerFactory.h"
#include "world/items/WorldItemsTypes.h"

namespace Brawnex::Items::test {
namespace {

using L = LocationTypes;

// Shares one battle service, item stock, weapon holder and container among the spawners a test
// makes. A test edits settings_ or locations_ first and calls MakeSpawner afterwards, because the
// weapons are laid out within that call.
class ItemSpawnerTest : public engine::test::EngineFixture {
protected:
    ItemSpawnerTest() {
        engine::RegisterEngineTypes();
        RegisterItemsTypes();
        RegisterWorldItemsTypes();
        // The data root is static, so the destructor puts the saved one back; otherwise later
        // tests in the same process would load from the test data directory.
        savedRoot_ = engine::DataPath::Root();
        engine::DataPath::SetRoot(engine::test::TestDataDir());
        ItemData data;
        data.itemTemplate = engine::Resources::Load<engine::GameObject>("SpawnerTestWeapon");
        data.itemGameplayParametersData.canWeaponBreak = true;
        data.itemGameplayParametersData.attackCounterToBreak = 3;
        // Bat and Axe are the kinds with data. EntriesWithoutAPointOrAKindAreSkipped counts on
        // Katana being absent, so adding it here would fill the slot that test expects to be null.
        settings_.itemDatas.Set(ItemType::Bat, data);
        settings_.itemDatas.Set(ItemType::Axe, data);
        settings_.spawnTime = 2.0f;
        locations_.last = L::Factory;
        battle_ = std::make_shared<BattleService>(std::vector<std::shared_ptr<IBattleController>>{},
                                                  nullptr);
        stock_ = std::make_shared<ItemService>(prefs_, settings_);
        container_.Bind<IBattleService>().FromInstance(
            std::static_pointer_cast<IBattleService>(battle_));
        container_.Bind<ILocationCharacterWeaponHolder>().FromInstance(
            std::static_pointer_cast<ILocationCharacterWeaponHolder>(holder_));
        // The no-op deleter lets a shared_ptr point at a fixture member without trying to free it.
        // The binding therefore names settings_ itself, and lists set after the constructor still
        // reach whatever resolves it. prefs_ and locations_ are bound the same way.
        container_.Bind<ItemServiceInstallerSettings>().FromInstance(
            std::shared_ptr<ItemServiceInstallerSettings>(&settings_, [](auto*) {}));
        container_.Bind<Services::IPreferenceManager>().FromInstance(
            std::shared_ptr<Services::IPreferenceManager>(&prefs_, [](auto*) {}));
        container_.Bind<ILocationsService>().FromInstance(
            std::shared_ptr<ILocationsService>(&locations_, [](auto*) {}));
        container_.Bind<ItemSpawner::ItemStockService>().FromInstance(
            std::static_pointer_cast<ItemSpawner::ItemStockService>(stock_));
        container_
            .BindFactory<const engine::GameObject*, engine::Transform*, IPickableItemController,
                         WeaponController::Factory>()
            .FromFactory<WeaponControllerFactory>();
        holder_->OnContainerReady().Subscribe([this] { ++ready_; });
    }
    ~ItemSpawnerTest() override { engine::DataPath::SetRoot(savedRoot_); }

    /// An arena's spawner with `points` weapon points, injected as the arena
    /// scene's context injects it, in a battle of `mode`.
    ItemSpawner* MakeSpawner(int points, GameMode mode = GameMode::DeathMatch) {
        auto context = std::make_shared<BattleContext>();
        context->SetGameMode(mode);
        // The mode goes into the context before the battle begins, and the battle begins before
        // the spawner is activated, so the mode is already in place when the weapons are laid out.
        battle_->BeginBattle(context);
        engine::GameObject* root = engine::GameObject::Create("ItemSpawner");
        // Kept inactive while it is put together: the spawner needs its points and its injected
        // services before it is activated, and the tests read the weapons straight after that,
        // with no frame in between.
        root->SetActive(false);
        auto* spawner = root->AddComponent<ItemSpawner>();
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i));
            point->transform()->SetParent(root->transform());
            point->transform()->SetPosition({3.0f * i, 0.8f, 0});
            spawner->weaponSpawnPoints.emplace_back(point->transform());
        }
        container_.Inject(*spawner);
        root->SetActive(true);
        return spawner;
    }

    // CreatedWeapons keeps a slot for an entry of the arena's list even when no weapon was made
    // for it. This drops the nulls and keeps the order, so an index here matches the list only
    // when nothing was skipped.
    static std::vector<WeaponController*> Made(const ItemSpawner& spawner) {
        std::vector<WeaponController*> out;
        for (const auto& weapon : spawner.CreatedWeapons())
            if (weapon) out.push_back(weapon.get());
        return out;
    }

    std::filesystem::path savedRoot_;
    ItemServiceInstallerSettings settings_;
    Tests::FakePreferenceManager prefs_;
    Brawnex::test::FakeLocations locations_;
    std::shared_ptr<BattleService> battle_;
    std::shared_ptr<ItemService> stock_;
    std::shared_ptr<LocationCharacterWeaponHolder> holder_ =
        std::make_shared<LocationCharacterWeaponHolder>();
    // Declared after the members bound to it by bare address, so it is destroyed before them:
    // members go in reverse order of declaration.
    engine::DiContainer container_;
    int ready_ = 0;
};

TEST_F(ItemSpawnerTest, ThreeWeaponsTakeThreePointsInARandomOrder) {
    settings_.itemsOnLocation.Set(L::Factory, {ItemType::Bat, ItemType::Axe, ItemType::Bat});
    std::set<std::vector<std::string>> assignments;
    for (int round = 0; round < 12; ++round) {
        ItemSpawner* spawner = MakeSpawner(3);
        const auto weapons = Made(*spawner);
        ASSERT_EQ(weapons.size(), 3u);
        std::vector<std::string> points;
        for (WeaponController* weapon : weapons) {
            engine::Transform* point = weapon->transform()->parent();
            ASSERT_NE(point, nullptr);
            points.push_back(point->gameObject()->name());
            EXPECT_EQ(weapon->transform()->position(), point->position());
            EXPECT_EQ(weapon->StartPosition(), point->position());
            EXPECT_NE(weapon->WaitingHandler(), nullptr);
            EXPECT_EQ(weapon->AttackCounterMax(), 3);
        }
        // A set drops repeats, so a point used twice, such as Point0, Point2, Point0, would give 2
        // instead of 3.
        EXPECT_EQ(std::set<std::string>(points.begin(), points.end()).size(), 3u);
        assignments.insert(points);
        ASSERT_EQ(holder_->Container(), spawner);
        EXPECT_EQ(spawner->Weapons().size(), 3u);
        // The weapons hang under the points and the points under the root, so destroying the root
        // takes the whole layout with it. The frame lets the destruction happen, after which the
        // holder must have let go of the spawner.
        engine::Object::Destroy(spawner->gameObject());
        RunFrames(1);
        EXPECT_EQ(holder_->Container(), nullptr);
    }
    // Three weapons on three points have six layouts. If these are equally likely, twelve rounds
    // would all agree about once in 6^11, or some 363 million, runs.
    EXPECT_GT(assignments.size(), 1u);  // not one fixed order
    EXPECT_EQ(ready_, 12);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(ItemSpawnerTest, EntriesWithoutAPointOrAKindAreSkipped) {
    // Traced with three points: Bat, Axe and the second Bat take them, Katana yields nothing and
    // uses up no point, and the last Axe finds the pool empty. Had Katana cost a point, two
    // weapons would come out instead of three.
    settings_.itemsOnLocation.Set(
        L::Factory, {ItemType::Bat, ItemType::Katana, ItemType::Axe, ItemType::Bat, ItemType::Axe});
    ItemSpawner* spawner = MakeSpawner(3);
    EXPECT_EQ(spawner->CreatedWeapons().size(), 5u);
    EXPECT_EQ(Made(*spawner).size(), 3u);
    EXPECT_EQ(spawner->CreatedWeapons()[1], nullptr);  // no Katana in the table
    EXPECT_EQ(spawner->CreatedWeapons()[4], nullptr);  // no point left
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "Not found active weapon from item settings.See "
                               "ItemSpawnerServiceInstaller => settings!"));
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Spawn Points Pool is empty!"});
}

TEST_F(ItemSpawnerTest, NoWeaponsWithoutPointsAListOrInTheTutorialMatch) {
    // No weapon points: nothing, and the holder keeps what it had.
    ItemSpawner* bare = MakeSpawner(0);
    EXPECT_TRUE(bare->Weapons().empty());
    EXPECT_EQ(holder_->Container(), nullptr);
    EXPECT_EQ(ready_, 0);

    // No list for the arena.
    locations_.last = L::Rooftop;
    ItemSpawner* unlisted = MakeSpawner(3);
    EXPECT_TRUE(unlisted->Weapons().empty());
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Items for location Rooftop not assigned!"));

    // The tutorial match: an empty list published.
    locations_.last = L::Factory;
    // The list has to be filled in: without it the missing-list case above would apply, and the
    // empty result would say nothing about the mode.
    settings_.itemsOnLocation.Set(L::Factory, {ItemType::Bat});
    ItemSpawner* tutorial = MakeSpawner(3, GameMode::TutorialMatch);
    EXPECT_TRUE(Made(*tutorial).empty());
    EXPECT_EQ(holder_->Container(), tutorial);
    EXPECT_TRUE(tutorial->Weapons().empty());
}

TEST_F(ItemSpawnerTest, ABrokenWeaponComesBackOnUnscaledTimeUntilTheBattleEnds) {
    settings_.itemsOnLocation.Set(L::Factory, {ItemType::Bat, ItemType::Axe});
    ItemSpawner* spawner = MakeSpawner(2);
    // Start the battle so that it can end.
    Brawnex::test::FakePreprocessor fighters;
    battle_->RequestPreprocessorExecution(fighters);
    auto* player =
        engine::GameObject::Create("Player")->AddComponent<Characters::test::FakeFighter>();
    player->type = Characters::CharacterType::Player;
    battle_->AuthorizePlayer(*player);
    battle_->CompletePreprocessor(fighters);
    ASSERT_TRUE(battle_->IsBattle());

    const auto weapons = Made(*spawner);
    ASSERT_EQ(weapons.size(), 2u);
    WeaponController* bat = weapons[0];
    const engine::Vector3 start = bat->StartPosition();
    // The points are 3 apart, so a shift of 4 lands on neither of them (0 becomes 4, 3 becomes 7)
    // and the return to start cannot be a coincidence.
    bat->transform()->SetPosition(start + engine::Vector3(4, 0, 0));  // dropped somewhere
    engine::Time::SetTimeScale(0.1f);                                 // slow motion
    bat->BreakItem(false);
    EXPECT_FALSE(bat->gameObject()->activeSelf());
    // Frames last 0.02 s, so the 2 s delay set in the fixture is over at frame 100; checking at 95
    // and 105 leaves a margin of five on both sides.
    RunFrames(95);  // 1.9 s
    EXPECT_FALSE(bat->gameObject()->activeSelf());
    RunFrames(10);  // 2.1 s, of which 0.21 s scaled
    EXPECT_TRUE(bat->gameObject()->activeSelf());
    EXPECT_EQ(bat->transform()->position(), start);
    EXPECT_EQ(spawner->PendingRespawns(), 0u);
    EXPECT_EQ(spawner->CreatedWeapons()[0], bat);  // the same weapon again

    // Broken again, and the other too: two respawns, cut short by the end.
    bat->BreakItem(false);
    weapons[1]->BreakItem(false);
    EXPECT_EQ(spawner->PendingRespawns(), 2u);
    battle_->EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    // Read with no frame in between: the pending respawns are cancelled and the list emptied
    // inside EndBattle itself.
    EXPECT_EQ(spawner->PendingRespawns(), 0u);
    EXPECT_TRUE(spawner->Weapons().empty());
    // This is 3 s, longer than the 2 s respawn delay, so a respawn that survived the end would
    // show up by now.
    RunFrames(150);
    EXPECT_EQ(Made(*spawner).size(), 0u);
    EXPECT_EQ(engine::GameObject::Find("SpawnerTestWeapon"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SpawnerTestWeapon(Clone)"), nullptr);
    engine::Time::SetTimeScale(1.0f);
}

// The fighters outlive the battle: one still holding a weapon at the end must
// not keep a pointer to it once the weapon is destroyed.
TEST_F(ItemSpawnerTest, AWeaponHeldAtTheBattlesEndLeavesItsHoldersHandBeforeItGoes) {
    settings_.itemsOnLocation.Set(L::Factory, {ItemType::Bat});
    ItemSpawner* spawner = MakeSpawner(1);
    Brawnex::test::FakePreprocessor fighters;
    battle_->RequestPreprocessorExecution(fighters);
    // A TestFighter, not a bare FakeFighter as above, because its pick-up component really keeps
    // the weapon in its hand and can be asked what it holds.
    TestFighter holder("Holder");
    holder.entity->type = Characters::CharacterType::Player;
    battle_->AuthorizePlayer(holder.Entity());
    battle_->CompletePreprocessor(fighters);
    ASSERT_TRUE(battle_->IsBattle());
    WeaponController* bat = Made(*spawner).at(0);
    ASSERT_TRUE(holder.pickUp.Take(*bat, ItemPickablePart::MainPart));
    ASSERT_EQ(holder.pickUp.PickedItem(), bat);

    battle_->EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    // Both checks come before a frame runs. The weapon is let go within EndBattle, while its
    // object still exists to answer IsTaken; the object is gone after the next frame.
    EXPECT_EQ(holder.pickUp.PickedItem(), nullptr);
    EXPECT_FALSE(bat->IsTaken());
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("SpawnerTestWeapon(Clone)"), nullptr);
}

}  // namespace
}  // namespace Brawnex::Items::test
