// The player's base logic on a template fighter with recording components:
// what one step does when blocked, paused or knocked out, walking and
// standing with their body modes, attacks, pick-ups and the drop on release.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "fighters/logic/PlayerCharacterBaseLogicComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeItems.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/ScriptedBattleService.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// A template fighter whose base logic is the player's, on recording parts.
struct LogicFighter {
    // The test and the fighter's container hold the same instances, so a call the logic makes
    // through the control shows up in these members. They stand before the fighter and the logic
    // because the constructor's callback binds them, and because members are destroyed in reverse
    // order: logic first, then fighter, then the parts and services they were built from.
    std::shared_ptr<RecordingPickUp> pickUp = std::make_shared<RecordingPickUp>();
    std::shared_ptr<RecordingAttack> attack = std::make_shared<RecordingAttack>();
    std::shared_ptr<RecordingMotion> motion = std::make_shared<RecordingMotion>();
    std::shared_ptr<RecordingAnimation> animation = std::make_shared<RecordingAnimation>();
    std::shared_ptr<FakeConscious> conscious = std::make_shared<FakeConscious>();
    FakeInputHandler input;
    ScriptedBattleService battle;
    engine::TickableManager ticks;
    std::unique_ptr<TemplateFighter> fighter;
    std::unique_ptr<PlayerCharacterBaseLogicComponent> logic;

    // The type is a constructor argument because it is bound in the container while the fighter is
    // being built; a test cannot choose it afterwards through this struct.
    explicit LogicFighter(CharacterType type = CharacterType::Player) {
        fighter = std::make_unique<TemplateFighter>(
            Vector3::zero(), [&](engine::DiContainer& c, CharacterControl&) {
                c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
                c.Rebind<CharacterType>().FromInstance(type);
            });
        // Built last, since it takes the control of the finished fighter. It is not initialized
        // here, so it has no tick of its own and steps only when a test calls HandleBaseLogic.
        logic = std::make_unique<PlayerCharacterBaseLogicComponent>(
            battle, *fighter->control, input, *fighter->control, ticks);
    }
    // The last mode set on the body. If a step leaves the mode alone, this still returns the one
    // set earlier, which is how the tests see that a mode was kept.
    BodyMode Mode() const { return fighter->Body().LastMode(); }
    /// Forgets what the parts were asked so far.
    void Clear() {
        // Only these logs and counters are emptied. The held item, the recorded drops,
        // attackActive, the input and the body mode carry over to the next step.
        motion->moves.clear();
        motion->rotations.clear();
        animation->walks.clear();
        attack->attacks = 0;
        pickUp->pickUps = 0;
    }
};

class BaseLogicTest : public engine::test::EngineFixture {
protected:
    BaseLogicTest() { RegisterGameTypes(); }
};

TEST_F(BaseLogicTest, ABlockedFighterDoesNothingAPausedOrKnockedOutOneOnlyAnimates) {
    LogicFighter f;
    ASSERT_NE(f.fighter->control, nullptr);
    // A clear walking direction, so an empty log below comes from the block and not from a lack of
    // input.
    f.input.direction = {1, 0, 0};
    f.logic->SetIsControlBlocked(true);
    f.logic->HandleBaseLogic();
    EXPECT_TRUE(f.animation->walks.empty());
    EXPECT_TRUE(f.motion->moves.empty() && f.motion->rotations.empty());
    EXPECT_EQ(f.attack->attacks, 0);
    f.logic->SetIsControlBlocked(false);

    // One cause at a time: pass 0 is paused and conscious, pass 1 is running and knocked out.
    // Either one alone must reduce the step to its animation.
    for (int knockedOut = 0; knockedOut < 2; ++knockedOut) {
        f.battle.isPaused = !knockedOut;
        f.conscious->conscious = knockedOut == 0;
        f.logic->HandleBaseLogic();
        // The value is true because the direction is still {1, 0, 0}: the animation follows the
        // input even though nothing moves.
        EXPECT_EQ(f.animation->walks, std::vector<bool>{true});
        EXPECT_TRUE(f.motion->moves.empty() && f.motion->rotations.empty());
        EXPECT_EQ(f.attack->attacks + f.pickUp->pickUps, 0);
        // Without this the second pass would find two entries in walks and fail the comparison
        // with a single one.
        f.Clear();
    }
}

TEST_F(BaseLogicTest, WalksOrStandsWithTheBodyModeAndAttacksWithEmptyHands) {
    LogicFighter f;
    f.Clear();
    f.input.direction = {0, 0, 1};
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.Mode(), BodyMode::Walk);
    // Comparing the whole list checks the value and also that one step moves exactly once.
    EXPECT_EQ(f.motion->moves, std::vector<Vector3>{Vector3(0, 0, 1)});
    EXPECT_EQ(f.motion->rotations, std::vector<Vector3>{Vector3(0, 0, 1)});
    EXPECT_EQ(f.animation->walks, std::vector<bool>{true});
    EXPECT_EQ(f.attack->attacks, 1);
    EXPECT_EQ(f.pickUp->pickUps, 1);  // the player picks up while walking

    f.Clear();
    f.input.direction = {};
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.Mode(), BodyMode::Idle);
    // Standing still calls Move and Rotate, with a zero vector, instead of skipping them.
    EXPECT_EQ(f.motion->moves, std::vector<Vector3>{Vector3::zero()});
    EXPECT_EQ(f.motion->rotations, std::vector<Vector3>{Vector3::zero()});
    EXPECT_EQ(f.animation->walks, std::vector<bool>{false});
    // The attack is asked for on a standing step too; it depends on empty hands, not on walking.
    EXPECT_EQ(f.attack->attacks, 1);
    EXPECT_EQ(f.pickUp->pickUps, 0);

    // A walk is a squared length of at least 1e-10.
    f.input.direction = {1e-5f, 0, 0};
    EXPECT_TRUE(f.logic->IsWalk());
    // 0.99e-5 squared is about 0.98e-10, just under the limit, while 1e-5 above lands on it and
    // counts as a walk.
    f.input.direction = {0.99e-5f, 0, 0};
    EXPECT_FALSE(f.logic->IsWalk());
}

TEST_F(BaseLogicTest, HeldItemsAndPunchesKeepTheBodyMode) {
    LogicFighter f;
    PlainItem item;
    // With something held there is no attack and the pick-up's mode stays.
    f.fighter->Body().SetBodyMode(BodyMode::PickUpItem);
    f.pickUp->item = &item;
    f.Clear();
    // Walking input would switch the body to Walk if the held item did not prevent it, so the
    // unchanged mode below is a real result.
    f.input.direction = {1, 0, 0};
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.Mode(), BodyMode::PickUpItem);
    // Full hands stop the attack and the mode change, but not the movement.
    EXPECT_EQ(f.motion->moves.size(), 1u);
    EXPECT_EQ(f.attack->attacks, 0);
    EXPECT_FALSE(f.logic->CanChangeBodyMode());

    // A punch keeps the fight mode, standing or walking.
    f.pickUp->item = nullptr;
    // The hands are empty by now, so only the running attack can hold this mode.
    f.fighter->Body().SetBodyMode(BodyMode::Fight);
    f.attack->attackActive = true;
    f.input.direction = {};
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.Mode(), BodyMode::Fight);
    // Same input and same empty hands as the step before; only this flag differs, and now the mode
    // falls to Idle.
    f.attack->attackActive = false;
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.Mode(), BodyMode::Idle);
}

TEST_F(BaseLogicTest, StandingAfterTheFingerIsLiftedDropsTheItem) {
    PlainItem item;
    struct Case {
        const char* name;
        FightStyleType style;
        CharacterType type;
        bool released;
        Vector3 direction;
        bool drops;
    };
    const std::vector<Case> cases{
        {"released", FightStyleType::TailGrabStyle, CharacterType::Player, true, {}, true},
        {"still held", FightStyleType::TailGrabStyle, CharacterType::Player, false, {}, false},
        {"walking", FightStyleType::TailGrabStyle, CharacterType::Player, true, {1, 0, 0}, false},
        {"weapon style", FightStyleType::BodiesGrabStyleWithWeaponAction, CharacterType::Player,
         true, {}, false},
        {"weapon style, not the player", FightStyleType::BodiesGrabStyleWithWeaponAction,
         CharacterType::PlayerAI, true, {}, true},
    };
    for (const Case& c : cases) {
        // A new fighter for each case, so drops starts empty and no item, style or input leaks
        // from the case before.
        LogicFighter f(c.type);
        // Set after the logic was built, so the cases depend on the logic looking the style up
        // when it steps.
        f.battle.context.SetFightStyleType(c.style);
        f.pickUp->item = &item;
        f.input.released = c.released;
        f.input.direction = c.direction;
        f.logic->HandleBaseLogic();
        // A drop is recorded as one entry with the value false; no drop leaves the list empty. The
        // last two cases differ only in type: the weapon style holds back the drop for Player but
        // not for PlayerAI.
        EXPECT_EQ(f.pickUp->drops, c.drops ? std::vector<bool>{false} : std::vector<bool>{})
            << c.name;
    }
}

TEST_F(BaseLogicTest, ThePlayersLogicStepsWithThePhysicsTick) {
    LogicFighter f;
    Journal journal;
    FakeInputHandler input(journal, "Input");
    // A second logic with its own journaled input. The one inside f is never initialized, so the
    // tick counted below can only be this one's.
    PlayerCharacterBaseLogicComponent logic(f.battle, *f.fighter->control, input,
                                            *f.fighter->control, f.ticks);
    logic.Initialize();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"Init:Input"});
    EXPECT_EQ(f.ticks.FixedCount(), 1u);
    f.Clear();
    f.ticks.FixedUpdate();
    // The direction was never set, yet one rotation is logged, because a standing step rotates
    // too. One entry means one step per physics tick.
    EXPECT_EQ(f.motion->rotations.size(), 1u);
    logic.DeInitialize();
    EXPECT_EQ(journal.Count("DeInit:Input"), 1);
    // The tick manager in f outlives this local logic, so its tick has to be gone before the test
    // ends.
    EXPECT_EQ(f.ticks.FixedCount(), 0u);
}

}  // namespace
}  // namespace Brawnex::Characters::test
