// Arena mechanisms: the sliding door's steady travel and its reversal, the
// gates' turns, the turnstile held open by the fighters in it, the triggers
// (player or any fighter, the revive point, the last duel) and the fire pit
// tying doors, kill trap and fire together.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/mechanisms/AutomaticSlidingDoorControl.h"
#include "world/mechanisms/ChangeRevivePointTriggerControl.h"
#include "world/mechanisms/DoorPitControl.h"
#include "world/mechanisms/MechanismsTypes.h"
#include "world/mechanisms/OneEnemyTriggerControl.h"
#include "world/mechanisms/PlayerTriggerControl.h"
#include "world/mechanisms/TriggerGateMechanismControl.h"
#include "world/mechanisms/TurnstileDoorControl.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::World::test {
namespace {

using engine::Vector3;
using Traps::test::TrapFighter;

// The helpers build the parts with fields already filled. Time is counted in frames of 0.02 s, so
// 15 frames are 0.3 s.
class MechanismsTest : public Traps::test::TrapsFixture {
protected:
    // Runs before any test body and before FirePitTest's constructor, both of which add components
    // of these types.
    MechanismsTest() { RegisterMechanismsTypes(); }

    static engine::Transform* Point(const std::string& name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    /// A door sliding 1 m along x, closed at x 0, one move a second.
    static AutomaticSlidingDoorControl* Door(const std::string& name, bool openOnStart = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* door = go->AddComponent<AutomaticSlidingDoorControl>();
        // The door moves its own object, while the two end points are separate objects that stay
        // where they are.
        door->doorTransform = go->transform();
        door->closedDoorPosition = Point(name + "Closed", {0, 0, 0});
        door->openedDoorPosition = Point(name + "Opened", {1, 0, 0});
        door->isDoorOpenedOnStart = openOnStart;
        door->processSpeed = 1.0f;
        // Called by hand once the fields are set, because it puts the door at its start position:
        // tests read x 0 or 1 straight after Door, before any frame.
        door->Awake();
        return door;
    }
    static float X(const AutomaticSlidingDoorControl& door) {
        return door.doorTransform->position().x;
    }
    /// A trigger box of `T` (2 m, at `at`).
    template <class T>
    static T* Volume(const std::string& name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        // Box and component share one object. At (0, 1, 0) the box spans x -1 to 1 and y 0 to 2,
        // so fighters at x 5 or -5 are outside and those at 0 to 0.3 inside.
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return go->AddComponent<T>();
    }
};

// Progress counts the share of the current move. Reversing turns the 0.3 covered into 1 - 0.3 =
// 0.7 already done, so the way back takes 0.3 s and not a full second.
TEST_F(MechanismsTest, ASlidingDoorReversedAtThirtyPercentReturnsOverTheThirtyPercentCovered) {
    AutomaticSlidingDoorControl* door = Door("Door");
    EXPECT_FLOAT_EQ(X(*door), 0.0f);
    door->ChangeDoorStatus(true);
    RunFrames(15);  // 0.3 s of a 1 s travel
    EXPECT_NEAR(X(*door), 0.3f, 1e-4f);
    // Tells the status asked for, not the place: the door is only 0.3 of the way and already
    // counts as opened.
    EXPECT_TRUE(door->IsDoorOpened());
    door->ChangeDoorStatus(false);
    EXPECT_FALSE(door->IsDoorOpened());
    EXPECT_NEAR(door->DoorChangePositionProgress(), 0.7f, 1e-4f);
    // One frame adds 0.02, so progress is 0.72 and x is 1 - 0.72 = 0.28.
    RunFrames(1);
    EXPECT_NEAR(X(*door), 0.28f, 1e-4f);  // turned back from where it was
    RunFrames(14);
    EXPECT_NEAR(X(*door), 0.0f, 1e-4f);
    RunFrames(1);  // the sum of the frame times only just reaches the end
    EXPECT_FLOAT_EQ(X(*door), 0.0f);
    EXPECT_FALSE(door->IsDoorChangePositionProcess());
    // A finished move sets progress back to 0 instead of leaving it at 1.
    EXPECT_FLOAT_EQ(door->DoorChangePositionProgress(), 0.0f);
}

TEST_F(MechanismsTest, ASlidingDoorAskedForTheStatusItHasChangesNothingEvenMidMove) {
    AutomaticSlidingDoorControl* open = Door("Open", true);
    EXPECT_FLOAT_EQ(X(*open), 1.0f);
    // Already open, so no move starts.
    open->ChangeDoorStatus(true);
    EXPECT_FALSE(open->IsDoorChangePositionProcess());

    AutomaticSlidingDoorControl* door = Door("Door");
    door->ChangeDoorStatus(true);
    RunFrames(10);
    // A repeated request must not restart or reverse the move: progress stays at 10 x 0.02 = 0.2.
    door->ChangeDoorStatus(true);
    EXPECT_NEAR(door->DoorChangePositionProgress(), 0.2f, 1e-4f);
    // 40 frames cover the remaining 0.8 s, and one more allows for rounding in the summed frame
    // times.
    RunFrames(41);
    EXPECT_FLOAT_EQ(X(*door), 1.0f);
    EXPECT_FALSE(door->IsDoorChangePositionProcess());
    // Values from outside are clamped to the end of the range, so 3 becomes 1.
    door->SetDoorChangePositionProgress(3.0f);
    EXPECT_FLOAT_EQ(door->DoorChangePositionProgress(), 1.0f);
}

// Unlike the sliding door, a gate doesn't turn back from where it is: the interrupted close is
// finished in one jump, and the opening then runs its full 0.5 s from 0 degrees.
TEST_F(MechanismsTest, AGateAskedToOpenWhileClosingJumpsShutThenTurnsOpen) {
    engine::GameObject* go = engine::GameObject::Create("Gate");
    auto* leaf = go->AddComponent<RotationGateControl>();
    leaf->gateTransform = go->transform();
    leaf->openRotationPosition = {0, 90, 0};
    leaf->closeRotationPosition = {0, 0, 0};
    leaf->duration = 0.5f;
    // Status and angle are both set to open by hand, so the leaf agrees with the gate's own start
    // status.
    leaf->status = true;
    go->transform()->SetLocalEulerAngles({0, 90, 0});

    // A separate object, so switching it off to clear the passage leaves the gate's component
    // running.
    engine::GameObject* blocker = engine::GameObject::Create("Blocker");
    auto* box = blocker->AddComponent<engine::BoxCollider>();
    auto* gate = engine::GameObject::Create("Mechanism")->AddComponent<TriggerGateMechanismControl>();
    gate->gateCollider = box;
    gate->gateControls = {leaf};
    gate->isGateStatusOnStart = true;
    int opened = 0, closed = 0;
    gate->onGateOpenEvent.AddListener([&] { ++opened; });
    gate->onGateCloseEvent.AddListener([&] { ++closed; });
    RunFrames(1);  // the start step: open at once
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(blocker->activeSelf());

    // The event and the blocker come at once, while the leaf has yet to turn.
    gate->SetGateStatusClose();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(box->enabled());
    RunFrames(5);  // 0.1 s into the 0.5 s turn
    const float midway = go->transform()->localEulerAngles().y;
    // Wide bounds: the check asks only that the leaf is between its ends, not how fast it got
    // there.
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 89.0f);
    // No frame runs before the next check, so the jump to 0 has to happen inside this call.
    gate->SetGateStatusOpen();
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 0.0f, 1e-3f);  // the close completed
    EXPECT_TRUE(leaf->IsRotating());
    // 0.6 s, enough for the whole 0.5 s turn.
    RunFrames(30);
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(opened, 2);
}

// The turnstile keeps track of who is inside, and only the last one leaving shuts it. A enters, B
// enters, A leaves and it is still open; B leaves and it closes.
TEST_F(MechanismsTest, ATurnstileStandsOpenWhileAnyFighterIsInIt) {
    auto* turnstile = Volume<TurnstileDoorControl>("Turnstile", {0, 1, 0});
    engine::GameObject* door = engine::GameObject::Create("Leaf");
    turnstile->doorPosition = door->transform();
    turnstile->closePosition = Point("Closed", {0, 0, 0});
    turnstile->openPosition = Point("Opened", {0, 3, 0});
    turnstile->duration = 0.2f;
    TrapFighter a("A", {-5, 0, 0}), b("B", {5, 0, 0});
    // Both fighters are outside for this frame, so the moves that follow are real entries.
    RunFrames(1);
    a.MoveTo({0, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(turnstile->IsOpened());
    b.MoveTo({0.3f, 0, 0});
    // 0.4 s, twice the 0.2 s the leaf needs.
    RunFrames(20);
    EXPECT_NEAR(door->transform()->position().y, 3.0f, 1e-3f);
    a.MoveTo({-5, 0, 0});
    RunFrames(2);
    // Closing on any exit would shut the leaf on B, who is still inside.
    EXPECT_TRUE(turnstile->IsOpened());
    b.MoveTo({5, 0, 0});
    RunFrames(20);
    EXPECT_FALSE(turnstile->IsOpened());
    EXPECT_TRUE(turnstile->Characters().empty());
    EXPECT_NEAR(door->transform()->position().y, 0.0f, 1e-3f);
}

/// A battle whose player's fighter the test names.
class PlayerBattle : public Characters::test::NullBattleService {
public:
    Characters::ICharacterEntity* PlayerFighter() const override { return player; }
    // Not owned; the test sets it before the trigger is constructed.
    Characters::ICharacterEntity* player = nullptr;
};

// What counts is the number of enemies left alive when a death is announced: two after E1, one
// after E2, none after E3. Only the step to one fires.
TEST_F(MechanismsTest, TheOneEnemyTriggerFiresOnceWhenTheSecondToLastEnemyDies) {
    auto battle = std::make_shared<PlayerBattle>();
    TrapFighter player("Player"), e1("E1"), e2("E2"), e3("E3");
    battle->player = player.control;
    // The enemies are listed before Construct, so the trigger has the full list from its first
    // event on.
    for (TrapFighter* e : {&e1, &e2, &e3}) battle->OtherFighters().emplace_back(e->control);
    auto* trigger = engine::GameObject::Create("LastDuel")->AddComponent<OneEnemyTriggerControl>();
    int fired = 0;
    trigger->OnPlayerTriggered.AddListener([&] { ++fired; });
    trigger->Construct(battle);

    player.live->TriggerDeath(Characters::DeathType::Type::None, DeathSounds::None);
    e1.live->TriggerDeath(Characters::DeathType::Type::None, DeathSounds::None);
    // Both are marked dead before either death is announced, so each announcement finds E2 and E3
    // alive. The test announces deaths itself through the battle's event.
    for (auto* dead : {&player, &e1}) battle->OnAnyFighterDeath().Invoke(dead->Control());
    EXPECT_EQ(fired, 0);  // the player's death and two enemies alive
    e2.live->TriggerDeath(Characters::DeathType::Type::None, DeathSounds::None);
    battle->OnAnyFighterDeath().Invoke(e2.Control());
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger->HasTriggered());
    e3.live->TriggerDeath(Characters::DeathType::Type::None, DeathSounds::None);
    // With nobody left the counter must stay at 1.
    battle->OnAnyFighterDeath().Invoke(e3.Control());
    EXPECT_EQ(fired, 1);
}

// Each case walks one fighter from outside into a fresh trigger. The character type decides
// whether it is the player's, and isCheckOnlyPlayer whether that matters.
TEST_F(MechanismsTest, TriggersTellThePlayersFighterFromTheOthers) {
    struct Case {
        const char* name;
        bool onlyPlayer;
        bool player;
        bool fires;
    };
    for (const Case& c : {Case{"player, only player", true, true, true},
                          Case{"computer, only player", true, false, false},
                          Case{"computer, any fighter", false, false, true}}) {
        SCOPED_TRACE(c.name);
        auto* trigger = Volume<PlayerTriggerControl>(std::string("Trigger ") + c.name, {0, 1, 0});
        trigger->isCheckOnlyPlayer = c.onlyPlayer;
        // Here the trigger switches off its whole object, which makes activeSelf a second sign of
        // whether it fired.
        trigger->isDisableAfterTriggered = true;
        int fired = 0;
        trigger->OnPlayerTriggered.AddListener([&] { ++fired; });
        TrapFighter fighter(c.name, {-5, 0, 0}, 1.0f,
                            c.player ? Characters::CharacterType::Player
                                     : Characters::CharacterType::PlayerAI);
        RunFrames(1);
        fighter.MoveTo({0, 0, 0});
        RunFrames(2);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        EXPECT_EQ(trigger->gameObject()->activeSelf(), !c.fires);
        // Every case uses the same two places, so the old trigger and fighter must be gone before
        // the next pair is made; the frame below gives the destruction time to take effect.
        engine::Object::Destroy(trigger->gameObject());
        engine::Object::Destroy(fighter.control->gameObject());
        RunFrames(1);
    }
}

TEST_F(MechanismsTest, OnlyThePlayersFighterMovesItsRevivePoint) {
    auto* trigger = Volume<ChangeRevivePointTriggerControl>("Checkpoint", {0, 1, 0});
    // The trigger is given its collider explicitly, because it disables the collider along with
    // itself.
    trigger->collider = trigger->gameObject()->GetComponent<engine::BoxCollider>();
    trigger->isDisableAfterTriggered = true;
    engine::GameObject* pointObject = engine::GameObject::Create("NewPoint");
    auto* point = pointObject->AddComponent<Characters::CharacterSpawnPoint>();
    point->spawnPoint = pointObject->transform();
    trigger->newRevivePoint = point;
    TrapFighter ai("Ai", {-5, 0, 0}),
        player("Player", {5, 0, 0}, 1.0f, Characters::CharacterType::Player);
    RunFrames(1);
    // The computer's fighter stays inside from here on, so the later change can only come from the
    // player's entry.
    ai.MoveTo({0, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(trigger->enabled());
    player.MoveTo({0.2f, 0, 0});
    RunFrames(2);
    // The component and its collider go off, not the object as with PlayerTriggerControl. The test
    // takes this as the sign that the player was accepted.
    EXPECT_FALSE(trigger->enabled());
    EXPECT_FALSE(trigger->collider->enabled());
}

class FirePitTest : public MechanismsTest {
protected:
    // The listeners are added before Construct, so an event raised during setup would be recorded
    // too and fail the test that expects none.
    FirePitTest() {
        pit = engine::GameObject::Create("Pit")->AddComponent<DoorPitControl>();
        pit->deathTrap = trap;
        // Both doors use the same coordinates, so one expected x holds for the pair.
        for (const char* name : {"Left", "Right"}) pit->doors.emplace_back(Door(name));
        fire = engine::GameObject::Create("Fire")->AddComponent<engine::ParticleSystem>();
        pit->fireEffects = {fire};
        pit->OnDoorOpened.AddListener([this] { events.push_back("opened"); });
        pit->OnDoorClosed.AddListener([this] { events.push_back("closed"); });
        pit->Construct({});
    }
    // Built by its initializer, before the constructor body runs, so the body can already hand it
    // to the pit. Centred at y -1 with a height of 2, it reaches from y -2 to 0.
    Traps::KillTrap* trap = MakeTrap<Traps::KillTrap>("FireTrap", {0, -1, 0}, {2, 2, 2});
    DoorPitControl* pit = nullptr;
    engine::ParticleSystem* fire = nullptr;
    std::vector<std::string> events;
};

TEST_F(FirePitTest, AClosedPitStartsWithItsTrapOffItsFireOutAndNoEvent) {
    // Lets the start step run; closing the pit there has to be silent.
    RunFrames(1);
    EXPECT_FALSE(trap->IsEnable());
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_FALSE(pit->WasPitOpened());
    for (const auto& door : pit->doors) {
        EXPECT_FALSE(door->IsDoorOpened());
        EXPECT_FLOAT_EQ(X(*door), 0.0f);
    }
    EXPECT_TRUE(events.empty());
}

// Trap, fire and status switch inside the interaction itself, while the doors follow over the next
// frames. The second call therefore has to undo everything with the doors only part of the way.
TEST_F(FirePitTest, TwoQuickInteractionsTurnTheDoorsBackAndLeaveTheLastState) {
    RunFrames(1);
    pit->OnInteractWithDoor();
    EXPECT_TRUE(trap->IsEnable());
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_TRUE(pit->WasPitOpened());
    RunFrames(20);  // 0.4 s of the doors' 1 s travel
    pit->OnInteractWithDoor();
    EXPECT_FALSE(trap->IsEnable());
    // Emission is checked instead of playing, since particles already in the air can outlast the
    // stop.
    EXPECT_FALSE(fire->isEmitting());
    EXPECT_FALSE(pit->WasPitOpened());
    // The doors were 0.4 of the way open, so closing starts with 1 - 0.4 = 0.6 done and needs 20
    // frames more; 25 are run.
    EXPECT_NEAR(pit->doors[0]->DoorChangePositionProgress(), 0.6f, 1e-4f);
    RunFrames(25);
    for (const auto& door : pit->doors) EXPECT_NEAR(X(*door), 0.0f, 1e-4f);
    // The doors didn't get fully open, yet "opened" is there, so the event doesn't wait for them
    // to arrive.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(FirePitTest, OpeningThePitKillsTheFighterStandingInIt) {
    RunFrames(1);
    TrapFighter fighter("Fighter", {0, -2, 0});
    // The fighter gets inside while the trap is off and must come to no harm.
    RunFrames(2);
    EXPECT_FALSE(fighter.Dead());
    // No frame runs before the check, so switching the trap on has to kill whoever is already
    // inside, not just those who enter later.
    pit->OnInteractWithDoor();
    EXPECT_TRUE(fighter.Dead());
}

}  // namespace
}  // namespace Brawnex::World::test
