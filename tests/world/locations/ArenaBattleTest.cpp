// A battle from the game scene's services and the shipped data: the arena of
// the player's cups loads additively with its spawn points, the weapons wait
// at its weapon points, the battle end clears them, the results unload the
// arena without a trace, and the next battle is fought elsewhere.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/world/ArenaGameFixture.h"
#include "world/items/ItemSpawner.h"

namespace Brawnex::Locations::test {
namespace {

using L = LocationTypes;

class ArenaBattleTest : public ArenaGameFixture {
protected:
    /// The match search's road: the queue's next arena, named by the context.
    L BeginNextMatch() {
        const L arena = Locations().CurrentLocationType();
        Locations().RemoveLocationFromList();
        Begin(arena);
        return arena;
    }

    /// What the fighter spawner does once the arena is in: the battle starts.
    void StartBattle() {
        Battle().RequestPreprocessorExecution(spawner_);
        if (!player_) {
            player_ =
                engine::GameObject::Create("Player")->AddComponent<Characters::test::FakeFighter>();
            player_->type = Characters::CharacterType::Player;
        }
        Battle().AuthorizePlayer(*player_);
        Battle().CompletePreprocessor(spawner_);
    }

    Brawnex::test::FakePreprocessor spawner_;
    Characters::test::FakeFighter* player_ = nullptr;
};

TEST_F(ArenaBattleTest, TheArenaOfThePlayersCupsIsFoughtInAndLeftWithoutATrace) {
    Compose(60);  // Steel: Factory and Laboratory
    EXPECT_EQ(Locations().UnlockedLocations(), (std::vector<L>{L::Factory, L::Laboratory}));
    const int gameRoots = game_.rootCount();
    const int scenes = engine::SceneManager::sceneCount();
    std::vector<L> loaded;
    Locations().OnLocationLoaded().Subscribe([&](L arena) { loaded.push_back(arena); });

    const L first = BeginNextMatch();
    RunFrames(5);
    ASSERT_EQ(loaded, std::vector<L>{first});
    std::string sceneName;
    ASSERT_TRUE(
        container_->Resolve<LocationsDataInstaller::LocationsData>()->TryGetSceneBySceneType(
            first, sceneName));
    engine::Scene arena = engine::SceneManager::GetSceneByName(sceneName);
    ASSERT_TRUE(arena.isLoaded());
    EXPECT_TRUE(game_.isLoaded());  // additive: the game scene stays
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenes + 1);
    EXPECT_GE(InScene<Characters::CharacterSpawnPoint>(arena).size(), 6u);

    // A weapon waits at every weapon point, published to the AI and the HUD.
    const auto spawners = InScene<Items::ItemSpawner>(arena);
    ASSERT_EQ(spawners.size(), 1u);
    Items::ItemSpawner& items = *spawners[0];
    ASSERT_EQ(WeaponHolder().Container(), &items);
    const auto weapons = items.Weapons();
    ASSERT_EQ(weapons.size(), items.weaponSpawnPoints.size());
    std::set<engine::Transform*> points;
    for (const auto& weapon : weapons) {
        ASSERT_NE(weapon, nullptr);
        EXPECT_FALSE(weapon->IsTaken());
        engine::Transform* point = weapon->WeaponTransform()->parent();
        points.insert(point);
        EXPECT_EQ(weapon->WeaponTransform()->gameObject()->scene(), arena);
        EXPECT_LT(engine::Vector3::Distance(weapon->Position(), point->position()), 1e-3f);
    }
    EXPECT_EQ(points.size(), weapons.size());

    StartBattle();
    ASSERT_TRUE(Battle().IsBattle());
    RunFrames(30);
    Battle().EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    RunFrames(1);
    for (const auto& weapon : weapons) EXPECT_EQ(weapon, nullptr);  // destroyed
    EXPECT_TRUE(WeaponHolder().Container()->Weapons().empty());

    // The results leave the battle.
    Locations().UnloadScene();
    RunFrames(2);
    EXPECT_FALSE(arena.isLoaded());
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenes);
    EXPECT_EQ(game_.rootCount(), gameRoots + 1);  // the player stand-in only
    EXPECT_EQ(WeaponHolder().Container(), nullptr);

    // The next match is fought in the other arena.
    const L second = BeginNextMatch();
    EXPECT_NE(second, first);
    RunFrames(5);
    EXPECT_EQ(loaded, (std::vector<L>{first, second}));
    EXPECT_NE(WeaponHolder().Container(), nullptr);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(log().Texts(engine::LogLevel::Warning), std::vector<std::string>{});
}

}  // namespace
}  // namespace Brawnex::Locations::test
