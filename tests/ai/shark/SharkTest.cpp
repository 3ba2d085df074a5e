// The shark: with two sharks only the one nearest the best throw point goes
// ashore, and the next grant goes by the same rule once it is back; the
// chase's bite by angle and reach, and its kill strictly within KillDistance;
// a revive frees the player's fighter from the jaws.

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/shark/SharkBackState.h"
#include "ai/shark/SharkChaseState.h"
#include "ai/shark/SharkCharacterMotionComponent.h"
#include "ai/shark/SharkCharacterPickUpComponent.h"
#include "ai/shark/SharkControl.h"
#include "ai/shark/SharkCoordinator.h"
#include "ai/shark/SharkSwimState.h"
#include "ai/shark/SharkThrowState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ai/RecordingMachine.h"
#include "tests/support/fighters/FakeFighter.h"
#include "tests/support/fighters/NullBattleService.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::AI::test {
namespace {

using Characters::ICharacterEntity;
using Characters::test::FakeFighter;
using Characters::test::FakeLive;
using Characters::test::FakePickUp;
using Characters::test::FakeRaycast;
using Characters::test::FakeToss;
using engine::Vector3;

// Records the kind of each death and also marks the fighter dead, so code that checks for life
// after the kill gets the matching answer.
struct RecordingLive : FakeLive {
    void TriggerDeath(Characters::DeathType::Type type, DeathSounds) override {
        deaths.push_back(type);
        alive = false;
    }
    std::vector<Characters::DeathType::Type> deaths;
};

// Notes the actions in the order they were asked for and ignores everything else, so the states
// run without an animator. A punch is never reported as released.
struct RecordingSharkAnimation : SharkAnimationComponent {
    void PlayAnimation(SharkAnimationType::Action action, bool) override {
        played.push_back(action);
    }
    void SetAnimationValue(SharkAnimationType::Value, float) override {}
    bool IsAnimationPunchReleased() const override { return false; }
    void SetAnimatorActive(bool) override {}
    void Initialize() override {}
    void DeInitialize() override {}
    std::vector<SharkAnimationType::Action> played;
};

/// A scene object with a kinematic body at `at`.
engine::Rigidbody* Body(const char* name, const Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>();
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Keeps the simulation from moving the body, so distances stay what the test set. The victim
    // in the jaws test turns this off again.
    body->SetIsKinematic(true);
    return body;
}

/// A fighter standing at a point, with a live component that records deaths.
class PlacedFighter : public FakeFighter {
public:
    engine::Rigidbody* CharacterRigidbody() const override { return body; }
    engine::Vector3 Position() const override { return body->position(); }
    Characters::ICharacterLiveComponent* CharacterLiveComponent() const override {
        return &recordingLive;
    }
    engine::Rigidbody* body = nullptr;
    // The getter is const but has to hand out a changeable component, hence mutable. The shark's
    // fakes below follow the same pattern.
    mutable RecordingLive recordingLive;
};

/// The shark as its states see it: a body facing +z, the real motion
/// component, and fakes for the hop, the ground sensing and the jaws.
class TestShark : public FakeFighter {
public:
    engine::Rigidbody* CharacterRigidbody() const override { return body; }
    engine::Vector3 Position() const override { return body->position(); }
    engine::Vector3 ForwardDirection() const override { return body->transform()->forward(); }
    // Null until MakeShark has filled it in, because the motion component is built from a shark
    // that must exist first.
    Characters::ICharacterMotionComponent* CharacterMotionComponent() const override {
        return motion.get();
    }
    Characters::ICharacterTossComponent* CharacterTossComponent() const override { return &toss; }
    Characters::ICharacterRaycastComponent* CharacterRaycastComponent() const override {
        return &ground;
    }
    Characters::ICharacterPickUpComponent* CharacterPickUpComponent() const override {
        return &jaws;
    }
    Characters::ICharacterAnimationComponent<>* CharacterAnimationComponent() const override {
        return &animation;
    }
    Characters::CharacterType CharacterType() const override {
        return Characters::CharacterType::Npc;
    }

    engine::Rigidbody* body = nullptr;
    std::unique_ptr<SharkCharacterMotionComponent> motion;
    mutable FakeToss toss;
    mutable FakeRaycast ground;
    mutable FakePickUp jaws;
    mutable RecordingSharkAnimation animation;
};

struct PhysicalData : Characters::IDataHoldable<Characters::CharacterPhysicalData> {
    const Characters::CharacterPhysicalData& Data() const override { return data; }
    Characters::CharacterPhysicalData data;
};

struct HolderData : Characters::IDataHoldable<SharkHolderData> {
    const SharkHolderData& Data() const override { return data; }
    SharkHolderData data;
};

// Creates sharks and fighters as scene objects and keeps the data they need. The fighters are
// entered into the battle service, which is where the coordinator and the chase look for them.
class SharkTest : public engine::test::EngineFixture {
protected:
    // The list of sharks, the best throw point and the taken coast are static in the coordinator.
    // Without this reset one test's sharks would still be counted in the next.
    ~SharkTest() override { SharkCoordinator::Deinitiliaze(); }

    // The order matters: the body first, then the shark that reads it, then the physical data with
    // that body, and last the motion component built from the shark and the data.
    TestShark& MakeShark(const char* name, const Vector3& at) {
        engine::Rigidbody* body = Body(name, at);
        auto* shark = body->gameObject()->AddComponent<TestShark>();
        shark->body = body;
        auto physical = std::make_unique<PhysicalData>();
        physical->data.characterRigidbody = body;
        shark->motion =
            std::make_unique<SharkCharacterMotionComponent>(*shark, parameters, *physical);
        // The data lives on the heap, so its address, handed to the motion component above, stays
        // the same when the vector grows for a further shark.
        physicals.push_back(std::move(physical));
        return *shark;
    }
    PlacedFighter& MakeFighter(const char* name, const Vector3& at) {
        engine::Rigidbody* body = Body(name, at);
        auto* fighter = body->gameObject()->AddComponent<PlacedFighter>();
        fighter->body = body;
        // Besides creating the fighter this makes it a possible target. A test that wants a clean
        // field has to empty this list itself.
        battle.OtherFighters().emplace_back(fighter);
        return *fighter;
    }
    engine::Transform* Point(const char* name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    SharkParameters parameters;
    Characters::AiInputParameters aiInput;
    Characters::test::NullBattleService battle;
    HolderData holder;
    std::vector<std::unique_ptr<PhysicalData>> physicals;
};

// ---- Coordinator ---------------------------------------------------------------

TEST_F(SharkTest, OfTwoSharksOnlyTheOneNearestTheBestThrowPointGoesAshore) {
    // Equal bounds turn the random wait before going ashore into exactly 1 s, so the test knows
    // when the cooldown is over.
    parameters.MinThrowTime = parameters.MaxThrowTime = 1.0f;
    holder.data.movePoints = {Point("MoveNorth", {0, 0, 14}), Point("MoveSouth", {0, 0, -14})};
    engine::Transform* north = Point("ThrowNorth", {0, 0, 6});
    engine::Transform* south = Point("ThrowSouth", {0, 0, -6});
    holder.data.throwPoints = {north, south};
    // At z = 4 the fighter is 2 m from the north throw point and 10 m from the south one, so north
    // is the best. The near shark is 7 m from it and the far one 19 m.
    PlacedFighter& fighter = MakeFighter("Fighter", {0, 0, 4});
    TestShark& near = MakeShark("NearShark", {0, 0, 13});
    TestShark& far = MakeShark("FarShark", {0, 0, -13});
    // Each shark gets its own coordinator, as separate objects would in the scene. The rule that
    // one shark at a time goes ashore holds across both because they share static state.
    SharkCoordinator nearCoordinator(parameters, battle, holder);
    SharkCoordinator farCoordinator(parameters, battle, holder);
    SharkSwimState nearSwim(near, aiInput, parameters, nearCoordinator, holder);
    SharkSwimState farSwim(far, aiInput, parameters, farCoordinator, holder);
    RecordingMachine nearMachine, farMachine;
    nearSwim.SetupAiStateMachineBehaviour(nearMachine);
    farSwim.SetupAiStateMachineBehaviour(farMachine);
    // Both sharks have to be in the shared list before the first update; with one missing, the
    // other would count as the nearest by default.
    ASSERT_EQ(SharkCoordinator::Sharks().size(), 2u);

    // Within the cooldown nobody goes.
    nearSwim.OnStateSyncUpdate();
    EXPECT_TRUE(nearMachine.switches.empty());
    RunFrames(80);  // past the 1 s cooldown

    // The far shark asks first, while the coast is still free, so its refusal can come from the
    // distance rule alone.
    farSwim.OnStateSyncUpdate();
    EXPECT_TRUE(farMachine.switches.empty()) << "not the nearest to the best point";
    nearSwim.OnStateSyncUpdate();
    ASSERT_EQ(nearMachine.switches, std::vector<std::type_index>{typeid(SharkThrowState)});
    EXPECT_EQ(SharkCoordinator::BestThrowPoint(), north);
    EXPECT_TRUE(SharkCoordinator::IsAnySharkOnCoast());
    // Now the coast is taken, so this second refusal has a different cause from the first.
    farSwim.OnStateSyncUpdate();
    EXPECT_TRUE(farMachine.switches.empty()) << "the coast is taken";

    // Back at sea; the fighters moved south: the other shark is the nearest now.
    EXPECT_TRUE(nearCoordinator.TryThrowSharkAtSea(near));
    // The first call brought the shark back and freed the coast; a repeated call finds nothing
    // ashore to return and says so with false.
    EXPECT_FALSE(nearCoordinator.TryThrowSharkAtSea(near));
    // The picture is mirrored: the fighter is 2 m from the south point, and the far shark is 7 m
    // from that point against the other's 19 m. No frame runs in between, so the far shark goes on
    // the wait it has already served.
    fighter.body->SetPosition({0, 0, -4});
    farSwim.OnStateSyncUpdate();
    EXPECT_EQ(farMachine.switches, std::vector<std::type_index>{typeid(SharkThrowState)});
    EXPECT_EQ(SharkCoordinator::BestThrowPoint(), south);
}

TEST_F(SharkTest, TheBestThrowPointCountsDeadFightersToo) {
    holder.data.throwPoints = {Point("ThrowA", {10, 0, 0}), Point("ThrowB", {-10, 0, 0})};
    // The dead fighter is 1 m from ThrowB, while the living one is 5 m from ThrowA. Counting both
    // makes ThrowB the best; skipping the dead would give ThrowA.
    PlacedFighter& dead = MakeFighter("Dead", {-9, 0, 0});
    dead.recordingLive.alive = false;
    MakeFighter("Alive", {5, 0, 0});
    SharkCoordinator coordinator(parameters, battle, holder);
    EXPECT_EQ(coordinator.FindBestThrowPoint(), holder.data.throwPoints[1].get());
}

// ---- The bite ----------------------------------------------------------------------

TEST_F(SharkTest, TheChaseBitesWithinTheAngleAndReachAndKillsOnlyStrictlyWithinKillDistance) {
    parameters.AttackDistance = 2.0f;
    parameters.AttackAngle = 45.0f;
    parameters.KillDistance = 1.0f;
    // Set to 3 so that the motion component's multiplier tells a bite from a ground chase, which
    // leaves it at 0. That way a bite that does not kill can be seen as well.
    parameters.FlyRotationSpeedMultiplier = 3.0f;
    parameters.MaxChaseJumps = 10;
    struct Case {
        const char* what;
        Vector3 at;
        bool bites;
        bool kills;
    };
    // At 1.5 m these give about (1.04, 1.08) for 44 degrees and (1.08, 1.04) for 46, one on each
    // side of the 45 degree limit. The distance lies between KillDistance and AttackDistance, so
    // neither can end in a kill.
    const float s44 = std::sin(44.0f * 3.14159265f / 180.0f), c44 = std::cos(44.0f * 3.14159265f / 180.0f);
    const float s46 = std::sin(46.0f * 3.14159265f / 180.0f), c46 = std::cos(46.0f * 3.14159265f / 180.0f);
    // The two limits differ at their edge: exactly 2 m still counts for a bite, while exactly 1 m
    // does not count for a kill. The fighter behind is within reach, so the angle alone rules it
    // out.
    for (const Case& c : {
             Case{"behind, within reach: no bite", {0, 0, -1.5f}, false, false},
             Case{"ahead at exactly AttackDistance: a bite, no kill", {0, 0, 2.0f}, true, false},
             Case{"ahead just past AttackDistance", {0, 0, 2.05f}, false, false},
             Case{"44 degrees off, within reach", {1.5f * s44, 0, 1.5f * c44}, true, false},
             Case{"46 degrees off, within reach", {1.5f * s46, 0, 1.5f * c46}, false, false},
             Case{"ahead at exactly KillDistance: a bite, no kill", {0, 0, 1.0f}, true, false},
             Case{"ahead within KillDistance: the kill", {0, 0, 0.9f}, true, true},
         }) {
        SCOPED_TRACE(c.what);
        // The previous case destroyed its fighter, so its entry must be gone before the chase
        // searches the list again.
        battle.OtherFighters().clear();
        TestShark& shark = MakeShark("Shark", {0, 0, 0});
        PlacedFighter& fighter = MakeFighter("Fighter", c.at);
        SharkCoordinator coordinator(parameters, battle, holder);
        SharkChaseState chase(shark, aiInput, parameters, coordinator, holder, battle);
        RecordingMachine machine;
        chase.SetupAiStateMachineBehaviour(machine);
        // The state is entered and updated exactly once, so the bite and the kill have to be
        // decided in this single step from the starting positions.
        chase.OnStateBegin();
        chase.OnStateSyncUpdate();

        // A bite turns at the fly multiplier; the chase on the ground cannot turn.
        EXPECT_EQ(shark.motion->RotationSpeedMultiplier(), c.bites ? 3.0f : 0.0f);
        EXPECT_EQ(fighter.recordingLive.deaths.size(), c.kills ? 1u : 0u);
        if (c.kills) {
            EXPECT_EQ(fighter.recordingLive.deaths[0], Characters::DeathType::Type::SharkBite);
            EXPECT_EQ(shark.animation.played,
                      std::vector<SharkAnimationType::Action>{SharkAnimationType::Action::Attack});
            // A kill ends the chase in the same update. A bite without a kill asks for no switch,
            // and the shark stays in the chase.
            EXPECT_EQ(machine.switches, std::vector<std::type_index>{typeid(SharkBackState)});
        } else {
            EXPECT_TRUE(machine.switches.empty());
        }
        // Removed at once, because the next case places a new shark at the same spot.
        engine::Object::DestroyImmediate(shark.gameObject());
        engine::Object::DestroyImmediate(fighter.gameObject());
    }
}

TEST_F(SharkTest, TheChaseGoesBackWithNobodyAlive) {
    TestShark& shark = MakeShark("Shark", {0, 0, 0});
    // The dead fighter lies straight ahead at 1 m, well within the reach of a bite, yet it is no
    // target. This differs from the choice of a throw point, where the dead do count.
    MakeFighter("Dead", {0, 0, 1}).recordingLive.alive = false;
    SharkCoordinator coordinator(parameters, battle, holder);
    SharkChaseState chase(shark, aiInput, parameters, coordinator, holder, battle);
    RecordingMachine machine;
    chase.SetupAiStateMachineBehaviour(machine);
    chase.OnStateBegin();
    chase.OnStateSyncUpdate();
    EXPECT_EQ(machine.switches, std::vector<std::type_index>{typeid(SharkBackState)});
}

// ---- The jaws -------------------------------------------------------------------------

/// A knocked-out fighter as the jaws take it: its main part's body, and the
/// fighter whose coming alive frees it.
class Victim : public engine::MonoBehaviour,
               public IPickableItemController,
               public IFighterPickableItemController {
public:
    ICharacterEntity* ItemOwner() const override { return nullptr; }
    const PickableRigidbodies& ItemPickableRigidbodies() const override { return parts; }
    // A fixed origin, which is also where the shark stands. The refusal at 1.6 m below therefore
    // shows that the reach is measured to the main part's body and not to this position.
    Vector3 Position() const override { return {}; }
    Vector3 Rotation() const override { return {}; }
    std::string ItemName() const override { return "Victim"; }
    bool IsTaken() const override { return taken; }
    bool CanItemBreak() const override { return false; }
    // Accepts unconditionally, so a refused pick-up in the test is the decision of the jaws. The
    // flag and the drop count show what the jaws did to their item.
    bool TryBecomePickedUp(ICharacterEntity&, Characters::IPickUpItemSystem&,
                           ItemPickablePart) override {
        taken = true;
        return true;
    }
    void Drop() override {
        taken = false;
        ++drops;
    }
    void SetStartPosition(const Vector3&) override {}
    ICharacterEntity* PassedOutFighter() const override { return fighter; }
    void SetDamageDealerStyleType(FightStyleType) override {}

    PickableRigidbodies parts;
    ICharacterEntity* fighter = nullptr;
    bool taken = false;
    int drops = 0;
};

struct PickupData : Characters::IDataHoldable<SharkPickupData> {
    const SharkPickupData& Data() const override { return data; }
    SharkPickupData data;
};

TEST_F(SharkTest, ARevivedFighterIsFreedFromTheJawsAndADeadOneIsKept) {
    // The reach is measured from the shark at the origin. At 1.6 m the victim is out of reach,
    // although it is just 0.6 m from the jaws at z = 1.
    parameters.BasePickUpDistance = 1.5f;
    TestShark& shark = MakeShark("Shark", {0, 0, 0});
    PickupData pickup;
    pickup.data.jawsRigidbody = Body("Jaws", {0, 0, 1});
    SharkCharacterPickUpComponent jaws(shark, parameters, pickup);
    // Gives the jaws' item control its owner and body. This has to come before the first pick-up,
    // which attaches the victim through it.
    pickup.data.JawsItemControl().Initialize(shark, pickup.data.JawsRigidbody(), nullptr, nullptr);

    PlacedFighter& fighter = MakeFighter("Player", {0, 0, 1});
    engine::Rigidbody* main = Body("VictimHips", {0, 0, 1});
    // The victim must be a dynamic body to take on the velocity checked at the end. Gravity is off
    // so that it does not drop away from the place it is put.
    main->SetIsKinematic(false);
    main->SetUseGravity(false);
    auto* victim = main->gameObject()->AddComponent<Victim>();
    victim->fighter = &fighter;
    // The jaws take hold of the part filed under MainPart, so the body has to be registered under
    // that key.
    victim->parts.Add(ItemPickablePart::MainPart, engine::Ref<engine::Rigidbody>(main));

    // Out of reach: refused, the jaws stay empty.
    main->SetPosition({0, 0, 1.6f});
    EXPECT_FALSE(jaws.TryPickupItem(victim));
    // A refusal must leave no trace, or the pick-up that follows would find the jaws occupied.
    EXPECT_FALSE(jaws.HasActiveItem());

    main->SetPosition({0, 0, 1.0f});
    ASSERT_TRUE(jaws.TryPickupItem(victim));
    EXPECT_TRUE(jaws.HasActiveItem());
    EXPECT_EQ(jaws.PickedItem(), victim);
    // The component and the item control each keep track of the victim; both have to agree here,
    // and again after the release.
    EXPECT_FALSE(pickup.data.JawsItemControl().IsFree());

    // A death changes nothing: the shark keeps a dead victim.
    fighter.recordingLive.alive = false;
    // Losing life raises no event here, and the jaws do not let go merely because the fighter is
    // dead.
    EXPECT_TRUE(jaws.HasActiveItem());

    // The revive: freed, pushed out along the shark's forward, the bite played.
    fighter.recordingLive.alive = true;
    // The event is what frees the victim; setting the flag above does not do it by itself. The
    // jaws subscribed to it when they took the victim.
    fighter.recordingLive.onAlive.Invoke(fighter);
    EXPECT_FALSE(jaws.HasActiveItem());
    EXPECT_TRUE(pickup.data.JawsItemControl().IsFree());
    EXPECT_EQ(victim->drops, 1);
    EXPECT_EQ(shark.animation.played,
              std::vector<SharkAnimationType::Action>{SharkAnimationType::Action::Attack});
    // The shark faces +z, so a push along its forward direction shows as a positive z velocity.
    EXPECT_GT(main->velocity().z, 0.0f);
    // Only once: a second revive finds nothing to free.
    fighter.recordingLive.onAlive.Invoke(fighter);
    // After the release the jaws no longer act on this fighter's revival, so the drop count stays
    // at 1.
    EXPECT_EQ(victim->drops, 1);
}

}  // namespace
}  // namespace Brawnex::AI::test
