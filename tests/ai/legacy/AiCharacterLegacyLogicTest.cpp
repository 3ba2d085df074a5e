// The two older computer brains, which nothing in the game binds: built here
// by hand over fake fighters. Target choice (nearest, the reach that takes
// over, retaliation), the walk from the fight to the drop at the kill trap,
// the orbit, and the unsupported state's report.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/legacy/AiCharacterLegacyBaseLogicComponent.h"
#include "ai/legacy/AiCharacterLegacyNewGrabBaseLogicComponent.h"
#include "engine/core/Random.h"
#include "tests/support/ai/AiTestSupport.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "world/traps/ITrapsManager.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// A fake fighter that faces +z, answers with its brain and records drops.
class LegacyFighter final : public FakeAiFighter {
public:
    ICharacterBaseLogicComponent* CharacterBaseLogicComponent() const override { return brain; }
    Vector3 ForwardDirection() const override { return {0, 0, 1}; }
    Vector3 RightDirection() const override { return {1, 0, 0}; }
    void At(const Vector3& p) { position.Store(p); }

    ICharacterBaseLogicComponent* brain = nullptr;
};

/// The fighter's look, without a grab arrow.
struct NoArrow final : IDataHoldable<CharacterVisualData> {
    const CharacterVisualData& Data() const override { return visual; }
    CharacterVisualData visual;
};

/// Picks up the target when it lies knocked out, and lets go on a drop.
struct CarryingPickUp : FakePickUp {
    void PickUpNearestItem() override {
        ++pickUps;
        if (allow && victim && !victim->conscious.conscious) held = &item;
    }
    void DropCurrentItem(bool) override {
        ++drops;
        held = nullptr;
    }
    LegacyFighter* victim = nullptr;
    bool allow = true;
    PlainItem item;
    int pickUps = 0, drops = 0;
};

struct OneTrap final : Traps::ITrapsManager {
    const std::vector<engine::Ref<Traps::Trap>>& AllKillTraps() override { return traps; }
    Traps::Trap* GetNearestKillTrap(const Vector3&) override { return trap; }
    Traps::Trap* GetRandomKillTrap() override { return trap; }
    Traps::Trap* trap = nullptr;
    std::vector<engine::Ref<Traps::Trap>> traps;
};

struct FixedParams final : ICharacterCalculatableParamsComponent {
    float Health() const override { return 100; }
    float Damage() const override { return 10; }
    float DistanceToDrop() const override { return 1; }
    float Accuracy() const override { return accuracy; }
    float WeaponPickupSelectionProbability() const override { return 0; }
    Brawnex::TrapPointType TrapPointType() const override { return {}; }
    float accuracy = 0.0f;
};

class LegacyLogicTest : public AiBrainFixture {
protected:
    /// Exposes the state for the report test.
    class FirstBrain final : public AiCharacterLegacyBaseLogicComponent {
    public:
        using AiCharacterLegacyBaseLogicComponent::AiCharacterLegacyBaseLogicComponent;
        void ForceState(AiState state) { aiState = state; }
    };

    LegacyFighter& Fighter(const char* name, const Vector3& at) {
        auto* f = engine::GameObject::Create(name)->AddComponent<LegacyFighter>();
        f->At(at);
        return *f;
    }
    std::unique_ptr<FirstBrain> First(LegacyFighter& f) {
        auto brain = std::make_unique<FirstBrain>(battle, f, f, parameters, params, *tickables, traps);
        f.brain = brain.get();
        return brain;
    }
    std::unique_ptr<AiCharacterLegacyNewGrabBaseLogicComponent> Second(LegacyFighter& f) {
        auto brain = std::make_unique<AiCharacterLegacyNewGrabBaseLogicComponent>(
            battle, f, f, parameters, params, *tickables, traps, look);
        f.brain = brain.get();
        return brain;
    }
    void Others(std::initializer_list<LegacyFighter*> fighters) {
        battle.OtherFighters().clear();
        for (LegacyFighter* f : fighters) battle.OtherFighters().emplace_back(f);
    }

    FixedParams params;
    OneTrap traps;
    NoArrow look;
};

TEST_F(LegacyLogicTest, TheFirstBrainTakesTheNearestAndAnyoneWithinReachTakesOver) {
    LegacyFighter& me = Fighter("Me", {0, 0, 0});
    LegacyFighter& near = Fighter("Near", {4, 0, 0});
    LegacyFighter& far = Fighter("Far", {0, 0, 9});
    battle.player = &far;
    Others({&me, &near});
    auto brain = First(me);
    RunFrames(1);
    EXPECT_EQ(brain->CurrentTarget(), &near);
    far.At({0, 0, 1.2f});  // within 1.5 m
    RunFrames(1);
    EXPECT_EQ(brain->CurrentTarget(), &far);
    far.At({0, 0, 9});  // gone again: the target stays while it lives
    RunFrames(1);
    EXPECT_EQ(brain->CurrentTarget(), &far);
    far.Die();
    RunFrames(1);
    EXPECT_EQ(brain->CurrentTarget(), &near);
    EXPECT_EQ(brain->AllPlayers(), (std::vector<ICharacterEntity*>{&near}));
}

TEST_F(LegacyLogicTest, AFirstChoiceRetaliatesAgainstTheFirstBrainAimingAtIt) {
    // The random chooser would take either; the first brain aiming at it wins.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        LegacyFighter& hunter = Fighter("Hunter", {0, 0, 0});
        LegacyFighter& prey = Fighter("Prey", {8, 0, 0});
        LegacyFighter& bystander = Fighter("Bystander", {-3, 0, 0});
        battle.player = &bystander;
        Others({&hunter, &prey});
        auto second = Second(prey);
        second->DeInitialize();  // steps by hand, after the hunter's choice
        auto first = First(hunter);
        RunFrames(1);
        ASSERT_EQ(first->CurrentTarget(), &bystander);  // nearer of the two
        hunter.At({6, 0, 0});  // nearer the prey now, though beyond reach
        first.reset();
        hunter.brain = nullptr;
        auto again = First(hunter);
        again->DeInitialize();
        again->HandleBaseLogic();
        EXPECT_EQ(again->CurrentTarget(), &prey);
        second->HandleBaseLogic();
        EXPECT_EQ(second->CurrentTarget(), &hunter);
        for (LegacyFighter* f : {&hunter, &prey, &bystander}) f->gameObject()->SetActive(false);
    }
}

TEST_F(LegacyLogicTest, AKnockedOutTargetIsPickedUpCarriedTowardsTheTrapAndDropped) {
    engine::GameObject* zone = engine::GameObject::Create("KillZone");
    zone->transform()->SetPosition({20, 0, 0});
    traps.trap = zone->AddComponent<Traps::KillTrap>();
    LegacyFighter& me = Fighter("Me", {0, 0, 0});
    LegacyFighter& victim = Fighter("Victim", {0, 0, 5});
    CarryingPickUp pickUp;
    pickUp.victim = &victim;
    pickUp.allow = false;
    me.FakeFighter::pickUp = &pickUp;
    battle.player = &victim;
    Others({&me});
    parameters.SetDegreesForDropItem(40, 41);  // forty orbit steps before a drop
    auto brain = First(me);
    RunFrames(2);
    EXPECT_EQ(brain->CurrentAiState(), AiCharacterLegacyLogicBase::AiState::Fight);
    EXPECT_GT(brain->MoveDirection().z, 0.9f);  // walks at it
    victim.conscious.conscious = false;
    RunFrames(1);
    EXPECT_EQ(brain->CurrentAiState(), AiCharacterLegacyLogicBase::AiState::PickUpEnemy);
    pickUp.allow = true;
    Seconds(0.3f);  // the pick-up state waits half a second from the fight step
    EXPECT_EQ(brain->CurrentAiState(), AiCharacterLegacyLogicBase::AiState::PickUpEnemy);
    Seconds(0.3f);
    ASSERT_EQ(brain->CurrentAiState(), AiCharacterLegacyLogicBase::AiState::DropEnemy);
    RunFrames(5);
    // It carries towards the trap and never orbits: no drop with a bound of 40.
    EXPECT_GT(brain->MoveDirection().x, 0.9f);
    EXPECT_EQ(pickUp.drops, 0);

    // A victim picked up in the fight step skips the draw: with the bound it
    // started with (0) the carrier lets go at once.
    pickUp.held = nullptr;
    brain.reset();
    auto eager = First(me);
    RunFrames(1);
    EXPECT_EQ(eager->CurrentAiState(), AiCharacterLegacyLogicBase::AiState::PickUpEnemy);
    RunFrames(2);
    EXPECT_EQ(pickUp.drops, 1);
    EXPECT_EQ(eager->CurrentAiState(), AiCharacterLegacyLogicBase::AiState::Fight);
}

TEST_F(LegacyLogicTest, TheSecondBrainOrbitsByThirtyDegreesAndCountsItsSteps) {
    LegacyFighter& me = Fighter("Me", {0, 0, 0});
    battle.player = &Fighter("Other", {5, 0, 0});
    auto brain = Second(me);
    const Vector3 left = brain->GetRotationAround();
    EXPECT_NEAR(left.x, -0.5f, 1e-4f);  // the left hand is free: turned left
    EXPECT_NEAR(left.z, 0.866f, 1e-3f);
    brain->GetRotationAround();
    EXPECT_EQ(brain->RotationAroundAngle(), 2);
}

TEST_F(LegacyLogicTest, AnUnsupportedStateIsReportedEachStep) {
    LegacyFighter& me = Fighter("Me", {0, 0, 0});
    battle.player = &Fighter("Other", {5, 0, 0});
    auto brain = First(me);
    brain->ForceState(AiCharacterLegacyLogicBase::AiState::None);
    RunFrames(2);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "AI State <b>0</b> is not supported!"));
}

}  // namespace
}  // namespace Brawnex::Characters::test
