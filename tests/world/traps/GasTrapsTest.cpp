// Gas traps: the unconscious trap knocks out and holds who enters, kills
// after its delay unless the fighter leaves or dies first, and reports Kill
// only with a delay; the gas chamber shuts its door and kills a second
// later; the flask makes the awake toucher a giant, pushes the other awake
// fighters in range one way and rests for its cooldown.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/mechanisms/AutomaticSlidingDoorControl.h"
#include "world/mechanisms/MechanismsTypes.h"
#include "world/traps/GasCameraKillTrap.h"
#include "world/traps/GasCameraTrapControl.h"
#include "world/traps/GasFlaskTrap.h"
#include "world/traps/UnconsciousTrap.h"

namespace Brawnex::Traps::test {
namespace {

constexpr Vector3 kAway{-20, 0, 0};

class GasTrapsTest : public TrapsFixture {
protected:
    // The delay decides the kind of trap: zero only knocks fighters out, while a positive one also
    // kills whoever stays that long.
    UnconsciousTrap* Gas(float deathTimeDelay) {
        auto* gas = MakeTrap<UnconsciousTrap>("Gas", {0, 1, 0}, {2, 2, 2});
        gas->deathTimeDelay = deathTimeDelay;
        gas->deathType = DeathType::Type::GasDeath;
        gas->deathSound = DeathSounds::FighterCry;
        return gas;
    }
};

TEST_F(GasTrapsTest, ReportsKillOnlyWithADeathDelay) {
    auto* gas = Gas(0.0f);
    EXPECT_EQ(gas->TrapTypes(), TrapType::Unconscious);
    // The type follows the field as it is now, so changing the delay on a live trap also changes
    // what it reports.
    gas->deathTimeDelay = 0.5f;
    EXPECT_EQ(gas->TrapTypes(), TrapType::Kill);
}

TEST_F(GasTrapsTest, AFighterInsideIsHeldKnockedOutAndDiesAfterTheDelay) {
    auto* gas = Gas(1.0f);
    TrapFighter fighter("Victim", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(fighter.conscious->knockOuts, 1);
    EXPECT_TRUE(fighter.conscious->wakeUpLocked);
    EXPECT_TRUE(gas->IsDeathPending(fighter.Control()));
    // With the entry frame this makes 0.92 s, still short of the 1 s delay; the next step reaches
    // 1.12 s.
    Seconds(0.9f);
    EXPECT_FALSE(fighter.Dead());
    Seconds(0.2f);
    ASSERT_EQ(fighter.live->deaths.size(), 1u);
    // Both the kind of death and its sound must be those set on the trap in Gas().
    EXPECT_EQ(fighter.live->deaths[0].type, DeathType::Type::GasDeath);
    EXPECT_EQ(fighter.live->deaths[0].sound, DeathSounds::FighterCry);
}

TEST_F(GasTrapsTest, LeavingBeforeTheDelayCancelsTheDeathAndFreesTheWakeUp) {
    auto* gas = Gas(1.0f);
    TrapFighter fighter("Lucky", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    Seconds(0.5f);
    fighter.MoveTo(kAway);
    RunFrames(1);
    EXPECT_FALSE(gas->IsDeathPending(fighter.Control()));
    EXPECT_FALSE(fighter.conscious->wakeUpLocked);
    EXPECT_EQ(fighter.conscious->unlocks, 1);
    // Runs well past the moment the cancelled death was due, so a timer that was left running
    // would show.
    Seconds(1.5f);
    EXPECT_FALSE(fighter.Dead());
}

TEST_F(GasTrapsTest, AFighterKilledOtherwiseLosesItsPendingDeath) {
    auto* gas = Gas(1.0f);
    TrapFighter fighter("Elsewhere", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    RunFrames(2);
    // A death from elsewhere, while the fighter still lies in the gas. The trap has to notice it
    // without an exit.
    fighter.live->TriggerDeath(DeathType::Type::BloodExplosion, DeathSounds::None);
    RunFrames(2);
    EXPECT_FALSE(gas->IsDeathPending(fighter.Control()));
    Seconds(1.2f);
    // The one death recorded is the one triggered above; a pending death that still went off would
    // make it two.
    EXPECT_EQ(fighter.live->deaths.size(), 1u);
}

TEST_F(GasTrapsTest, KillAllInTrapImmediatelyKillsThePendingOnlyInAKillingTrap) {
    auto* gas = Gas(0.0f);
    TrapFighter a("A", kAway), b("B", {-24, 0, 0});
    RunFrames(1);
    a.MoveTo({0, 0, 0});
    b.MoveTo({0.5f, 0, 0});
    RunFrames(1);
    // With no delay neither fighter has a pending death, so this call finds nobody to kill
    // although both lie inside.
    gas->KillAllInTrapImmediately();
    EXPECT_FALSE(a.Dead());

    gas->deathTimeDelay = 5.0f;  // a killing trap, for whoever enters now
    // One at a time: the fixture's kinematic limbs, moved out of a trigger
    // together, report one exit.
    a.MoveTo(kAway);
    RunFrames(1);
    b.MoveTo({-24, 0, 0});
    RunFrames(1);
    a.MoveTo({0, 0, 0});
    b.MoveTo({0.5f, 0, 0});
    RunFrames(1);
    // The 5 s delay has barely begun, so both deaths can only come from this call.
    gas->KillAllInTrapImmediately();
    EXPECT_TRUE(a.Dead());
    EXPECT_TRUE(b.Dead());
    EXPECT_FALSE(gas->IsDeathPending(a.Control()));
    // Passes the original 5 s delay: the immediate kill used up the pending death, and no second
    // one follows.
    Seconds(6.0f);
    EXPECT_EQ(a.live->deaths.size(), 1u);
}

TEST_F(GasTrapsTest, AnItemLeftInAKillingTrapBreaksAfterTheDelay) {
    auto* gas = Gas(0.5f);
    Items::WeaponController* weapon = SpawnWeapon("Bat");
    ASSERT_NE(weapon, nullptr);
    weapon->SetStartPosition({30, 1, 0});
    RunFrames(1);
    int broken = 0;
    weapon->onBreakItem.Subscribe([&](Items::PickableItemController&, Vector3) { ++broken; });
    // A weapon waiting on its point is kinematic and meets no static trigger:
    // hand it in as the trigger would a thrown one.
    gas->OnItemTrapIn(*weapon);
    // The same item is handed in twice. The count of one break below shows that a repeated entry
    // does not add a second break.
    gas->OnItemTrapIn(*weapon);
    EXPECT_TRUE(gas->IsBreakPending(*weapon));
    Seconds(0.6f);
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(weapon->gameObject()->activeSelf());

    Items::WeaponController* kept = SpawnWeapon("Bat");
    kept->SetStartPosition({34, 1, 0});
    RunFrames(1);
    gas->OnItemTrapIn(*kept);
    Seconds(0.2f);
    // Taken out after 0.2 s of the 0.5 s delay. The wait below goes beyond the full delay to show
    // that the break was cancelled.
    gas->OnItemTrapOut(*kept);
    EXPECT_FALSE(gas->IsBreakPending(*kept));
    Seconds(0.6f);
    EXPECT_TRUE(kept->gameObject()->activeSelf());
}

TEST_F(GasTrapsTest, TheChamberShutsItsDoorOnEntryKillsASecondLaterAndOpensAgain) {
    World::RegisterMechanismsTypes();
    engine::GameObject* doorObject = engine::GameObject::Create("Door");
    auto* door = doorObject->AddComponent<World::AutomaticSlidingDoorControl>();
    door->doorTransform = doorObject->transform();
    door->openedDoorPosition = engine::GameObject::Create("Opened")->transform();
    door->closedDoorPosition = engine::GameObject::Create("Closed")->transform();
    door->isDoorOpenedOnStart = true;
    door->processSpeed = 4.0f;
    auto* chamber = engine::GameObject::Create("Chamber")->AddComponent<GasCameraTrapControl>();
    auto* gas = MakeTrap<GasCameraKillTrap>("ChamberGas", {0, 1, 0}, {2, 2, 2});
    // Far longer than the test runs, so the death about a second after entry must come from the
    // chamber and not from the trap's own delay.
    gas->deathTimeDelay = 30.0f;
    gas->gasCameraTrapControl = chamber;
    // One trap serves both roles: whoever enters it is the one to be killed and also the one who
    // makes the door shut.
    chamber->conclusionTrap = gas;
    chamber->doorConclusionTrap = gas;
    chamber->doorControl = door;
    chamber->doorInCloseStatusTime = 2.0f;
    // The component was added before its fields were filled in, so Awake has to run once more to
    // take up the opened state.
    door->Awake();  // again, opened
    TrapFighter fighter("Thrown", kAway);
    RunFrames(1);
    ASSERT_TRUE(door->IsDoorOpened());
    fighter.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(door->IsDoorOpened());
    // The chamber's second has not quite passed: 0.92 s with the entry frame, then 1.12 s after
    // the next step.
    Seconds(0.9f);
    EXPECT_FALSE(fighter.Dead());
    Seconds(0.2f);
    ASSERT_TRUE(fighter.Dead());
    // About 2.12 s after the entry, just past the 2 s the door is to stay shut.
    Seconds(1.0f);
    EXPECT_TRUE(door->IsDoorOpened());
}

class GasFlaskTest : public GasTrapsTest {
protected:
    // A battle whose player can be set by the test. The pointer stays null unless a test fills it,
    // and the flask must work without a player too, as the cooldown test shows.
    struct Battle : Characters::test::NullBattleService {
        Characters::ICharacterEntity* PlayerFighter() const override { return player; }
        Characters::ICharacterEntity* player = nullptr;
    };

    // The flask and the battle come from their member initialisers, so both exist here. Construct
    // is called before the first frame, and that frame runs before a test adds its fighters.
    GasFlaskTest() {
        flask->cooldown = 5.0f;
        flask->pushBackDistance = 3.0f;
        flask->pushBackForceMultiplier = 8.0f;
        engine::GameObject* point = engine::GameObject::Create("PushPoint");
        point->transform()->SetPosition({0, 1, 5});  // straight along +z from the flask
        flask->pushBackPointTransform = point->transform();
        flask->Construct(battle);
        RunFrames(1);
    }
    static void Free(TrapFighter& fighter) {
        fighter.hips->SetIsKinematic(false);
        fighter.hips->SetUseGravity(false);
        fighter.hips->SetMass(2.0f);
    }
    bool Giant(const TrapFighter& fighter) const {
        // Compares the whole list, so a second activation or any other ability beside this one
        // also makes the answer false.
        return fighter.abilities->activated ==
               std::vector<std::type_index>{typeid(Characters::CharacterHulkPowerSpecialAbility)};
    }

    std::shared_ptr<Battle> battle = std::make_shared<Battle>();
    GasFlaskTrap* flask = MakeTrap<GasFlaskTrap>("Flask", {0, 1, 0}, {1, 2, 1});
};

TEST_F(GasFlaskTest, TheAwakeToucherBecomesAGiantAndOnlyOtherAwakeFightersInRangeArePushed) {
    // With a range of 3 m, the near fighter stands 2 m away and the far one 6 m. The knocked-out
    // one is also just 2 m away, so only its state can spare it.
    TrapFighter toucher("Toucher", kAway), near("Near", {-2, 0, 0}), far("Far", {6, 0, 0}),
        out("KnockedOut", {0, 0, -2});
    out.conscious->conscious = false;
    battle->player = &near.Control();
    battle->OtherFighters() = {&toucher.Control(), &near.Control(), &far.Control(),
                               &out.Control()};
    RunFrames(1);
    // The toucher is not freed, because the checks on speed concern the bystanders alone.
    for (TrapFighter* f : {&near, &far, &out}) Free(*f);
    toucher.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(Giant(toucher));
    EXPECT_EQ(toucher.pickUp->drops, std::vector<bool>{true});
    // Pushed once (the player is also among the others), along +z though it
    // stands to the west.
    EXPECT_NEAR(near.hips->velocity().z, 4.0f, 1e-3f);
    EXPECT_NEAR(near.hips->velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(far.hips->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(out.hips->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(flask->IsTrapAtCooldown());
}

TEST_F(GasFlaskTest, RestsForItsCooldownAndIgnoresKnockedOutFighters) {
    TrapFighter first("First", kAway), second("Second", {-24, 0, 0}), third("Third", {-28, 0, 0}),
        limp("Limp", {24, 0, 0});
    limp.conscious->conscious = false;
    RunFrames(1);
    // A knocked-out fighter gets no ability and does not use up the flask either, so the next
    // awake one still finds it ready.
    limp.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(limp.abilities->activated.empty());
    EXPECT_FALSE(flask->IsTrapAtCooldown());
    first.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(Giant(first));
    second.MoveTo({0.2f, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(second.abilities->activated.empty());
    // The second fighter stays inside for the whole rest, and yet the flask is ready again below.
    // Standing in it does not set it off; the third fighter's entry does.
    Seconds(5.0f);
    EXPECT_FALSE(flask->IsTrapAtCooldown());
    third.MoveTo({-0.2f, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(Giant(third));
}

TEST_F(GasFlaskTest, AHeldWeaponVanishesWhenItsHolderTouchesTheFlask) {
    Items::WeaponController* weapon = SpawnWeapon("Bat");
    ASSERT_NE(weapon, nullptr);
    // Kept far from the flask, so the weapon can only vanish through its holder's touch and not
    // through contact of its own.
    weapon->transform()->SetPosition({30, 0, 0});
    TrapFighter holder("Holder", kAway);
    holder.pickUp->item = weapon;
    RunFrames(1);
    holder.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
    EXPECT_EQ(holder.pickUp->item, nullptr);
}

}  // namespace
}  // namespace Brawnex::Traps::test
