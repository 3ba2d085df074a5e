// The base logic step on the fighter template: nothing while control is
// blocked, only the move animation while the battle is paused or the fighter
// is knocked out, else a walk or idle step with its body mode and a punch
// whenever the hands are empty.

#include "fighters/logic/CharacterBaseLogicComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "fighters/FighterTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Action = FighterCharacterAnimationType::Action;
using Value = FighterCharacterAnimationType::Value;

/// One log of the motion, attack and animation calls, in the order they came.
struct Recorder {
    // A single list shared by all logging parts, since separate counters could not show that the
    // animation comes before the move or the attack after the rotation.
    std::vector<std::string> calls;
};

struct LoggedMotion : FakeMotion {
    explicit LoggedMotion(Recorder& r) : recorder(r) {}
    void Move(const Vector3& d) override {
        recorder.calls.push_back("Move");
        // Overwritten by each call, so after a step it holds the last vector the logic passed on.
        move = d;
    }
    void Rotate(const Vector3& d) override {
        recorder.calls.push_back("Rotate");
        rotate = d;
    }
    // Held by reference: the recorder has to be constructed before this part and outlive it.
    Recorder& recorder;
    Vector3 move, rotate;
};

struct LoggedAttack : FakeAttack {
    explicit LoggedAttack(Recorder& r) : recorder(r) {}
    bool IsAttackActive() const override { return active; }
    // Only logs the request and leaves active alone, so whether a punch is under way stays in the
    // test's hands.
    void Attack() override { recorder.calls.push_back("Attack"); }
    Recorder& recorder;
    bool active = false;
};

struct HoldingPickUp : FakePickUp {
    bool HasActiveItem() const override { return holding; }
    bool holding = false;
};

struct SwitchableConscious : FakeConscious {
    bool IsConscious() const override { return conscious; }
    bool conscious = true;
};

struct LoggedAnimation : ICharacterAnimationComponent<Action, Value> {
    explicit LoggedAnimation(Recorder& r) : recorder(r) {}
    void Initialize() override {}
    void DeInitialize() override {}
    bool IsAnimationPunchReleased() const override { return false; }
    void SetAnimatorActive(bool) override {}
    void PlayAnimation(Action action, bool isActive) override {
        // Other actions are ignored, so the exact call lists in the tests depend on the move
        // animation alone.
        if (action == Action::Move) recorder.calls.push_back(isActive ? "Anim:Walk" : "Anim:Stand");
    }
    void SetAnimationValue(Value, float) override {}
    Recorder& recorder;
};

class PausableBattle final : public NullBattleService {
public:
    bool IsBattlePaused() const override { return paused; }
    bool paused = false;
};

/// The base logic with directions a test sets.
class SteeredLogic final : public CharacterBaseLogicComponent {
public:
    using CharacterBaseLogicComponent::CharacterBaseLogicComponent;
    // Move and rotation come from separate fields, so a test can give them different vectors and
    // notice if the logic mixed them up.
    Vector3 MoveDirection() const override { return move; }
    Vector3 RotationDirection() const override { return rotate; }
    Vector3 move, rotate;
};

class BaseLogicTest : public engine::test::EngineFixture {
protected:
    BaseLogicTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::test::CreateFloor(50);
        // The parts bound here already exist although they are declared further down: member
        // initializers run before the constructor's body.
        fighter = std::make_unique<TemplateFighter>(
            Vector3{0, 0, 0}, [this](engine::DiContainer& c, CharacterControl&) {
                c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
            });
        logic = std::make_unique<SteeredLogic>(battle, *fighter->control, *fighter->control);
        RunFrames(5);  // the template settles in Idle
        // Drops whatever was logged while the fighter was built and settling.
        recorder.calls.clear();
    }

    // Runs one step and returns a copy of just its calls. Only the log is reset: the body mode,
    // held item and attack state carry over from step to step.
    std::vector<std::string> Step() {
        recorder.calls.clear();
        logic->HandleBaseLogic();
        return recorder.calls;
    }

    // Must stay ahead of the parts below, whose initializers bind references to it; members are
    // initialized in the order they are declared.
    Recorder recorder;
    std::shared_ptr<LoggedMotion> motion = std::make_shared<LoggedMotion>(recorder);
    std::shared_ptr<LoggedAttack> attack = std::make_shared<LoggedAttack>(recorder);
    std::shared_ptr<HoldingPickUp> pickUp = std::make_shared<HoldingPickUp>();
    std::shared_ptr<SwitchableConscious> conscious = std::make_shared<SwitchableConscious>();
    std::shared_ptr<LoggedAnimation> animation = std::make_shared<LoggedAnimation>(recorder);
    PausableBattle battle;
    std::unique_ptr<TemplateFighter> fighter;
    // Declared last and so destroyed first, before the fighter and the battle it was built with.
    std::unique_ptr<SteeredLogic> logic;
};

using Calls = std::vector<std::string>;

TEST_F(BaseLogicTest, WalksOrIdlesWithItsBodyModeAndPunchesWithEmptyHands) {
    ASSERT_NE(fighter->control, nullptr);
    logic->move = {0, 0, 1};
    logic->rotate = {1, 0, 0};
    // The full order of a free step: animate, move, rotate, attack. Swapping any two calls in the
    // logic fails this comparison.
    EXPECT_EQ(Step(), (Calls{"Anim:Walk", "Move", "Rotate", "Attack"}));
    EXPECT_EQ(fighter->Body().LastMode(), BodyMode::Walk);
    EXPECT_EQ(motion->move, Vector3(0, 0, 1));
    EXPECT_EQ(motion->rotate, Vector3(1, 0, 0));

    // 1e-5 m is a walk (squared 1e-10), a little less is standing.
    logic->move = {0.99e-5f, 0, 0};
    EXPECT_EQ(Step(), (Calls{"Anim:Stand", "Move", "Rotate", "Attack"}));
    EXPECT_EQ(fighter->Body().LastMode(), BodyMode::Idle);
    // Below the limit (0.99e-5 squared is about 0.98e-10) the step passes zero to Move instead of
    // the tiny vector, while the rotation still goes through unchanged.
    EXPECT_EQ(motion->move, Vector3::zero());
    EXPECT_EQ(motion->rotate, Vector3(1, 0, 0));
    logic->move = {1e-5f, 0, 0};
    EXPECT_EQ(Step(), (Calls{"Anim:Walk", "Move", "Rotate", "Attack"}));

    // Holding something: no punch, and the body keeps the mode the pick-up chose.
    fighter->Body().SetBodyMode(BodyMode::PickUpItem);
    pickUp->holding = true;
    EXPECT_EQ(Step(), (Calls{"Anim:Walk", "Move", "Rotate"}));
    EXPECT_EQ(fighter->Body().LastMode(), BodyMode::PickUpItem);
    // A punch under way keeps the mode too.
    pickUp->holding = false;
    attack->active = true;
    logic->move = {};
    // Attack is called even though a punch is active: the step checks only the hands and leaves a
    // running punch to the attack component.
    EXPECT_EQ(Step(), (Calls{"Anim:Stand", "Move", "Rotate", "Attack"}));
    // The mode is still the one set by hand above. Standing would have changed it to Idle if the
    // active punch did not keep it.
    EXPECT_EQ(fighter->Body().LastMode(), BodyMode::PickUpItem);
}

TEST_F(BaseLogicTest, BlockedDoesNothingAndPausedOrKnockedOutOnlyAnimates) {
    logic->move = {0, 0, 1};
    logic->SetIsControlBlocked(true);
    EXPECT_TRUE(Step().empty());
    logic->SetIsControlBlocked(false);

    battle.paused = true;
    EXPECT_EQ(Step(), (Calls{"Anim:Walk"}));
    // Unpaused before the knock-out, so that the next step is held back by the lost consciousness
    // alone.
    battle.paused = false;
    conscious->conscious = false;
    EXPECT_EQ(Step(), (Calls{"Anim:Walk"}));
    // Idle remains from the settling in the constructor: none of these steps set Walk, although
    // the direction asked for it throughout.
    EXPECT_EQ(fighter->Body().LastMode(), BodyMode::Idle);
}

}  // namespace
}  // namespace Brawnex::Characters::test
