// The player's base logic on a template fighter with recording components:
// its directions from the input handler, the pick-up while walking, the drop
// on release and its physics tick.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "fighters/logic/PlayerCharacterBaseLogicComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/ScriptedBattleService.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// A template fighter whose base logic is the player's, on recording parts.
struct LogicFighter {
    // Shared with the fighter's container, so the tests read here what the logic asked of the
    // bound parts.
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

    explicit LogicFighter(CharacterType type = CharacterType::Player) {
        // The callback swaps in five recording or fake parts and the character type; whatever it
        // does not rebind stays as the template fighter provides it.
        fighter = std::make_unique<TemplateFighter>(
            Vector3::zero(), [&](engine::DiContainer& c, CharacterControl&) {
                c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
                c.Rebind<CharacterType>().FromInstance(type);
            });
        // The control is passed twice because it fills two of the constructor's parameters. The
        // logic takes the input handler and tick manager by reference, so both are declared before
        // it and outlive it.
        logic = std::make_unique<PlayerCharacterBaseLogicComponent>(
            battle, *fighter->control, input, *fighter->control, ticks);
    }
    BodyMode Mode() const { return fighter->Body().LastMode(); }
    /// Forgets what the parts were asked so far.
    void Clear() {
        // Recorded drops and the held item are not reset here, which is why the drop test builds a
        // new fighter for each case.
        motion->moves.clear();
        motion->rotations.clear();
        animation->walks.clear();
        attack->attacks = 0;
        pickUp->pickUps = 0;
    }
};

class PlayerBaseLogicTest : public engine::test::EngineFixture {
protected:
    // Runs before the test body, so the types are registered by the time a LogicFighter is built.
    PlayerBaseLogicTest() { RegisterGameTypes(); }
};

TEST_F(PlayerBaseLogicTest, WalksAndFacesByTheInputAndPicksUpOnlyWhileWalking) {
    LogicFighter f;
    ASSERT_NE(f.fighter->control, nullptr);
    f.Clear();
    f.input.direction = {0, 0, 1};
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.motion->moves, std::vector<Vector3>{Vector3(0, 0, 1)});
    // Move and Rotate receive the same vector: the player's logic takes both directions from the
    // one input direction.
    EXPECT_EQ(f.motion->rotations, std::vector<Vector3>{Vector3(0, 0, 1)});
    EXPECT_EQ(f.pickUp->pickUps, 1);

    // Without this the pick-up from the walking step would still be counted, and the zero expected
    // below would fail.
    f.Clear();
    f.input.direction = {};
    f.logic->HandleBaseLogic();
    EXPECT_EQ(f.motion->moves, std::vector<Vector3>{Vector3::zero()});
    EXPECT_EQ(f.motion->rotations, std::vector<Vector3>{Vector3::zero()});
    // The pick-up is the only one of these three calls that a standing step leaves out; Move and
    // Rotate still come, with zero.
    EXPECT_EQ(f.pickUp->pickUps, 0);
}

TEST_F(PlayerBaseLogicTest, StandingAfterTheFingerIsLiftedDropsTheItem) {
    PlainItem item;
    struct Case {
        const char* name;
        FightStyleType style;
        CharacterType type;
        bool released;
        Vector3 direction;
        bool drops;
    };
    // A drop needs three things at once: a released finger, no walking direction, and not the
    // weapon style on a Player. The second, third and fourth cases each break one of them, and the
    // fifth restores the drop by changing only the type.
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
        LogicFighter f(c.type);
        f.battle.context.SetFightStyleType(c.style);
        // The item outlives every fighter in the loop, as it is declared outside it and the part
        // keeps only a pointer.
        f.pickUp->item = &item;
        f.input.released = c.released;
        f.input.direction = c.direction;
        f.logic->HandleBaseLogic();
        // Comparing the whole list also catches a second drop within the same step. The case's
        // name is printed on failure, since all cases share this line.
        EXPECT_EQ(f.pickUp->drops, c.drops ? std::vector<bool>{false} : std::vector<bool>{})
            << c.name;
    }
}

TEST_F(PlayerBaseLogicTest, ThePlayersLogicStepsWithThePhysicsTick) {
    LogicFighter f;
    Journal journal;
    // Writes to the journal under the name Input, so the test can see the logic pass Initialize
    // and DeInitialize on to its input handler.
    FakeInputHandler input(journal, "Input");
    PlayerCharacterBaseLogicComponent logic(f.battle, *f.fighter->control, input,
                                            *f.fighter->control, f.ticks);
    logic.Initialize();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"Init:Input"});
    // One and not two, because the logic inside f was never initialized and so never registered.
    EXPECT_EQ(f.ticks.FixedCount(), 1u);
    f.Clear();
    f.ticks.FixedUpdate();
    // The physics tick alone drove this step; the test does not call HandleBaseLogic here.
    EXPECT_EQ(f.motion->rotations.size(), 1u);
    // Called before the locals go out of scope, so the tick manager, which lives longer in f, is
    // not left holding this logic.
    logic.DeInitialize();
    EXPECT_EQ(journal.Count("DeInit:Input"), 1);
    EXPECT_EQ(f.ticks.FixedCount(), 0u);
}

}  // namespace
}  // namespace Brawnex::Characters::test
