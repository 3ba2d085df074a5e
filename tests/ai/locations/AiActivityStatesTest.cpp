// The arenas' AI activity states: the ignore zones every computer fighter
// listens to, the factory's walk along an arm of the fire pit's switch, the
// laboratory's hooks without the giant power and the tutorial's drop hook.

#include <gtest/gtest.h>

#include <memory>

#include "ai/locations/AiCharacterFactoryActivityState.h"
#include "ai/locations/AiCharacterLaboratoryActivityState.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterTutorialActivityState.h"
#include "ai/locations/AiObstableEnableWithChance.h"
#include "ai/locations/IgnoreZone.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "fighters/CharacterMainBoneElement.h"
#include "fighters/CharacterControl.h"
#include "tests/support/ai/AiStatesFixture.h"
#include "world/items/WeaponController.h"
#include "world/mechanisms/DoorPitControl.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class AiActivityStatesTest : public AiStatesFixture {
protected:
    static engine::Transform* Point(const std::string& name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

TEST_F(AiActivityStatesTest, IgnoreZonesUpdateEveryComputerFightersIgnoreLists) {
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<IgnoreZone>();
    auto settings = std::make_shared<AiCharacterLocationActivityStateSettings>();
    settings->IgnoreZones = {zone, nullptr};
    const ArenaFactory withZones = [&](StatesFighter& f) {
        auto state = std::make_shared<AiCharacterLocationActivityState>(f, parameters);
        state->Construct(engine::Optional<AiCharacterLocationActivityStateSettings>(settings));
        return state;
    };
    Ai& a = MakeAi({0, 0, 0}, "A", withZones);
    Ai& b = MakeAi({5, 0, 0}, "B", withZones);
    Ai& plain = MakeAi({9, 0, 0}, "Plain");
    auto* fighter = engine::GameObject::Create("Fighter")->AddComponent<CharacterControl>();
    auto* weapon = engine::GameObject::Create("Bat")->AddComponent<Items::WeaponController>();
    const ICharacterEntity* entity = fighter;
    const ICharacterWeapon* item = weapon;

    zone->OnAnyPlayerEnter.Invoke(fighter);
    zone->OnAnyWeaponEnter.Invoke(weapon);
    for (Ai* ai : {&a, &b}) {
        EXPECT_TRUE(ai->selection->IsPlayerContainsInIgnoreList(entity));
        EXPECT_TRUE(ai->selection->IsWeaponContainsInIgnoreList(item));
    }
    EXPECT_FALSE(plain.selection->IsPlayerContainsInIgnoreList(entity));
    zone->OnAnyPlayerExit.Invoke(fighter);
    zone->OnAnyWeaponExit.Invoke(weapon);
    for (Ai* ai : {&a, &b}) {
        EXPECT_FALSE(ai->selection->IsPlayerContainsInIgnoreList(entity));
        EXPECT_FALSE(ai->selection->IsWeaponContainsInIgnoreList(item));
    }
    // A fighter torn down lets go of the zone.
    a.arena->Deinitialize();
    zone->OnAnyPlayerEnter.Invoke(fighter);
    EXPECT_FALSE(a.selection->IsPlayerContainsInIgnoreList(entity));
    EXPECT_TRUE(b.selection->IsPlayerContainsInIgnoreList(entity));
}

// The zone keeps the colliders inside: the physics drops the pair of a
// collider disabled inside without an exit and enters it again when it is
// back, which must neither leave a fighter ignored for good nor let it out
// while its body is still in.
TEST_F(AiActivityStatesTest, AnIgnoreZoneLetsGoOfWhatLeavesHoweverThePhysicsReportsIt) {
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<IgnoreZone>();
    int inside = 0, weaponsInside = 0;
    zone->OnAnyPlayerEnter.AddListener([&](CharacterControl*) { ++inside; });
    zone->OnAnyPlayerExit.AddListener([&](CharacterControl*) { --inside; });
    zone->OnAnyWeaponEnter.AddListener([&](Items::WeaponController*) { ++weaponsInside; });
    zone->OnAnyWeaponExit.AddListener([&](Items::WeaponController*) { --weaponsInside; });
    auto* fighter = engine::GameObject::Create("Fighter")->AddComponent<CharacterControl>();
    engine::GameObject* hips = engine::GameObject::Create("Hips");
    hips->transform()->SetParent(fighter->transform());
    hips->AddComponent<CharacterMainBoneElement>()->character = fighter;
    engine::Collider& body = *hips->AddComponent<engine::BoxCollider>();

    // Entered twice (its pair dropped in between), left once: out.
    zone->OnTriggerEnter(body);
    zone->OnTriggerEnter(body);
    EXPECT_EQ(inside, 1);
    zone->OnTriggerExit(body);
    EXPECT_EQ(inside, 0);

    // Disabled inside: no trigger exit comes; the zone lets it go by itself.
    zone->OnTriggerEnter(body);
    zone->Update();
    EXPECT_EQ(inside, 1);
    body.SetEnabled(false);
    zone->Update();
    EXPECT_EQ(inside, 0);
    body.SetEnabled(true);
    zone->OnTriggerEnter(body);
    EXPECT_EQ(inside, 1);
    fighter->gameObject()->SetActive(false);
    zone->Update();
    EXPECT_EQ(inside, 0);

    // A weapon leaves with its last solid part, or when its part turns into
    // a trigger (its waiting look) inside, whose exit names no weapon.
    auto* weapon = engine::GameObject::Create("Bat")->AddComponent<Items::WeaponController>();
    engine::Collider& handle = *weapon->gameObject()->AddComponent<engine::BoxCollider>();
    engine::Collider& head = *weapon->gameObject()->AddComponent<engine::BoxCollider>();
    zone->OnTriggerEnter(handle);
    zone->OnTriggerEnter(head);
    zone->OnTriggerExit(handle);
    EXPECT_EQ(weaponsInside, 1);
    head.SetIsTrigger(true);
    zone->OnTriggerExit(head);
    EXPECT_EQ(weaponsInside, 0);
    head.SetIsTrigger(false);
    zone->OnTriggerEnter(head);
    head.SetIsTrigger(true);
    zone->Update();
    EXPECT_EQ(weaponsInside, 0);
}

/// A factory: the pit at the origin (1.5 m either side along x), one arm
/// from (4, 0, 4) to (6, 0, 4), a second far away at (-8, 0, -8).
class FactoryActivityTest : public AiActivityStatesTest {
protected:
    FactoryActivityTest() {
        pit = engine::GameObject::Create("Pit")->AddComponent<World::DoorPitControl>();
        settings.DoorPitControl = pit;
        settings.PitAreaPointTransform = Point("PitMiddle", {0, 0, 0});
        settings.BottomAreaPointTransform = Point("Bottom", {-1.5f, 0, 0});
        settings.TopAreaPointTransform = Point("Top", {1.5f, 0, 0});
        settings.ArmPointsPairs = {{Point("Start", kStart), Point("End", kEnd)},
                                   {Point("FarStart", {-8, 0, -8}), Point("FarEnd", {-8, 0, -6})}};
        settings.PitAreaInteractDistance = 2.0f;
        settings.ArmInteractDistance = 3.0f;
    }
    Ai& MakeFactoryAi(const Vector3& at) {
        return MakeAi(at, "Ai", [this](StatesFighter& f) {
            factory = std::make_shared<AiCharacterFactoryActivityState>(f, parameters, settings);
            return factory;
        });
    }

    static constexpr Vector3 kStart{4, 0, 4};
    static constexpr Vector3 kEnd{6, 0, 4};
    World::DoorPitControl* pit = nullptr;
    AiCharacterFactoryActivityStateSettings settings;
    std::shared_ptr<AiCharacterFactoryActivityState> factory;
};

TEST_F(FactoryActivityTest, AFighterNearAnArmOpensTheClosedPitUnderAnEnemyThenGoesBackToFight) {
    // The enemy 0.1 m inside the pit's reach; the fighter 0.1 m inside the arm's.
    StatesFighter& enemy = Enemy("Enemy", {1.9f, 0, 0});
    Ai& ai = MakeFactoryAi({4, 0, 1.1f});
    Steps(3);
    EXPECT_EQ(ai.Current(), factory.get());  // fight handed over
    EXPECT_TRUE(Near(factory->MoveDirection(), {0, 0, 1}));  // to the arm's start
    EXPECT_FALSE(factory->IsStartArmPointReached());

    ai.fighter->Place(kStart);
    Steps(1);
    EXPECT_TRUE(factory->IsStartArmPointReached());
    EXPECT_TRUE(Near(factory->MoveDirection(), {1, 0, 0}));  // then along the arm
    ai.fighter->Place({4.8f, 0, 4});
    Steps(1);
    EXPECT_TRUE(factory->IsStartArmPointReached());
    EXPECT_TRUE(Near(factory->MoveDirection(), {1, 0, 0}));

    pit->SetWasPitOpened(true);  // the switch is pressed
    EXPECT_FALSE(factory->NeedOpenPit());
    EXPECT_FALSE(factory->NeedClosePit());  // fighter and enemy on one side
    Steps(2);
    EXPECT_EQ(ai.Current(), ai.fight.get());
    EXPECT_EQ(ai.selection->PlayerTarget(), &enemy);
}

TEST_F(FactoryActivityTest, TheWeaponPickUpHandsOverToo) {
    Enemy("Enemy", {1.9f, 0, 0});
    Weapon("Bat", {4, 0, 0.5f});  // nearer than the enemy
    Ai& ai = MakeFactoryAi({4, 0, 1.1f});
    Steps(1);
    EXPECT_TRUE(factory->NeedOverridePickupWeaponState());
    Steps(2);
    EXPECT_EQ(ai.Current(), factory.get());
}

TEST_F(FactoryActivityTest, AnOpenPitIsClosedWhenTheWeaponTargetIsAcrossIt) {
    StatesFighter& enemy = Enemy("Enemy", {-6, 0, 0});
    FakeArenaWeapon& bat = Weapon("Bat", {5, 0, 0});
    Ai& ai = MakeFactoryAi({-2, 0, 4});
    ai.selection->RefreshBattle();  // the targets' positions come from its copy
    pit->SetWasPitOpened(true);
    ai.selection->SetPlayerTarget(&enemy);
    ai.selection->SetWeaponTarget(nullptr);
    EXPECT_FALSE(factory->NeedClosePit());  // the enemy is on the fighter's side
    ai.selection->SetWeaponTarget(&bat);
    EXPECT_TRUE(factory->NeedClosePit());   // the weapon target counts first
    // Gone from the arena (burnt in a trap): the selection still names it,
    // but it is never reached into; the enemy counts again.
    container->weapons.clear();
    ai.selection->RefreshBattle();
    EXPECT_FALSE(factory->NeedClosePit());
    ai.selection->SetWeaponTarget(nullptr);
    ai.selection->SetPlayerTarget(nullptr);
    EXPECT_FALSE(factory->NeedClosePit());  // no target at all
}

TEST_F(FactoryActivityTest, TheFirstArmChosenStaysTheArmForTheVisit) {
    Enemy("Enemy", {1.9f, 0, 0});
    Ai& ai = MakeFactoryAi({4, 0, 1.1f});
    Steps(1);  // the candidate lists
    factory->OnStateBegin();
    EXPECT_TRUE(factory->CanUsePitArm());
    ai.fighter->Place({-7, 0, -7});  // now the far arm is the nearer
    EXPECT_TRUE(factory->CanUsePitArm());
    ASSERT_TRUE(factory->TargetArmPointPair().has_value());
    EXPECT_TRUE(Near(factory->TargetArmPointPair()->key, kStart));
    factory->OnStateBegin();
    EXPECT_FALSE(factory->TargetArmPointPair().has_value());
}

TEST_F(FactoryActivityTest, WithoutArmsTheHooksNeverFire) {
    settings.ArmPointsPairs.clear();
    Enemy("Enemy", {1.9f, 0, 0});
    MakeFactoryAi({4, 0, 1.1f});
    Steps(3);
    EXPECT_FALSE(factory->CanUsePitArm());
    EXPECT_FALSE(factory->NeedOverrideFightState());
}

TEST_F(AiActivityStatesTest, WithoutTheGiantPowerTheLaboratoryHooksStayQuiet) {
    AiCharacterLaboratoryActivityStateSettings lab;
    lab.SelectionStateOverrideProbability = 1.0f;
    lab.WeaponPickupStateOverrideProbability = 1.0f;
    lab.RuntimeStateOverrideTryTimeCooldown = 0.0f;
    std::shared_ptr<AiCharacterLaboratoryActivityState> state;
    Enemy("Enemy", {3, 0, 0});
    Ai& ai = MakeAi({0, 0, 0}, "Ai", [&](StatesFighter& f) {
        state = std::make_shared<AiCharacterLaboratoryActivityState>(f, parameters, lab);
        return state;
    });
    Steps(5);
    EXPECT_FALSE(state->NeedOverrideSelectionState());
    EXPECT_FALSE(state->NeedOverridePickupWeaponState());
    EXPECT_FALSE(state->NeedOverrideFightState());
    EXPECT_NE(ai.Current(), state.get());
}

TEST_F(AiActivityStatesTest, OnlyTheStrongWalkingTutorialBotWouldDropFromTheTutorialState) {
    const AiCharacterTutorialActivityStateSettings tutorial;
    StatesFighter& fighter = Fighter("Bot", {0, 0, 0});
    const AiCharacterTutorialActivityState state(fighter, parameters, battle, tutorial, fighter);
    for (const CharacterType type :
         {CharacterType::Player, CharacterType::PlayerAI, CharacterType::OnlinePlayer,
          CharacterType::TutorialNotWalkingAI, CharacterType::Npc,
          CharacterType::TutorialWeakWalkingAI, CharacterType::TutorialStrongWalkingAI}) {
        fighter.type = type;
        EXPECT_EQ(state.NeedOverrideDropEnemyState(), type == CharacterType::TutorialStrongWalkingAI)
            << static_cast<int>(type);
        EXPECT_FALSE(state.NeedOverrideSelectionState());
        EXPECT_FALSE(state.NeedOverrideFightState());
        EXPECT_FALSE(state.NeedOverridePickupWeaponState());
        EXPECT_FALSE(state.NeedOverridePickupEnemyState());
    }
}

// The obstacle decides once per cooldown of game time, for the first fighter
// near it; between decisions it is left as it is, and nobody near leaves it on.
TEST_F(AiActivityStatesTest, AChanceObstacleDecidesOncePerCooldownForTheFirstNearFighter) {
    engine::GameObject* obstacle = engine::GameObject::Create("Obstacle");
    auto* chance = engine::GameObject::Create("Chance")->AddComponent<AiObstableEnableWithChance>();
    chance->Construct(std::shared_ptr<IBattleService>(&battle, [](auto*) {}));
    chance->obstacle = obstacle;
    chance->cooldown = 5.0f;
    chance->interactDistance = 2.0f;
    chance->disableObstacleProbability = 1.0f;
    StatesFighter& fighter = Enemy("Near", {1, 0, 0});
    int frames = 0;
    while (obstacle->activeSelf() && frames++ < 400) RunFrames(1);
    ASSERT_FALSE(obstacle->activeSelf()) << "the near fighter switched it off";

    fighter.Place({10, 0, 0});
    Seconds(4.5f);
    EXPECT_FALSE(obstacle->activeSelf()) << "no decision within the cooldown";
    Seconds(1.0f);
    EXPECT_TRUE(obstacle->activeSelf()) << "the next decision: nobody near";

    // A failed draw keeps it on; the fighter near afterwards changes nothing.
    chance->disableObstacleProbability = 0.0f;
    fighter.Place({1, 0, 0});
    Seconds(6.0f);
    EXPECT_TRUE(obstacle->activeSelf());
}

}  // namespace
}  // namespace Brawnex::Characters::test
