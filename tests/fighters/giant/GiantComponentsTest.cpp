// The giant-mode components: the giant attack's reach and damage, the
// player's giant target, and the giant animation reached by the base logic's,
// motion's and attack's requests on the template's animator.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "fighters/FighterTypes.h"
#include "fighters/animation/CharacterAnimationComponent.h"
#include "fighters/animation/CharacterTutorialAnimationComponent.h"
#include "fighters/animation/FighterAnimationRequests.h"
#include "fighters/giant/CharacterHulkAnimationComponent.h"
#include "fighters/giant/CharacterHulkAutomaticAttackComponent.h"
#include "fighters/giant/PlayerCharacterHulkAutomaticAttackComponent.h"
#include "fighters/logic/CharacterBaseLogicComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/StubFighter.h"
#include "tests/support/fighters/SwappableFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Action = FighterCharacterAnimationType::Action;
using Value = FighterCharacterAnimationType::Value;

// The tuning here is shared by the tests below, so their expected numbers follow from it: a reach
// of 1, a damage of 12.5 and a giant damage multiplier of 3. Changing a value in the constructor
// shifts the expectations of the reach, damage and targeting tests together.
class GiantComponentsTest : public engine::test::EngineFixture {
protected:
    GiantComponentsTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        // A reach of 1 lets the distances in the reach test be read directly as multiples of the
        // normal attack's reach.
        parameters.attackDistance = 1;
        params.damage = 12.5f;
        abilities.hulkSpecialAbility.damageMultiplier = 3;
        abilities.hulkSpecialAbility.impulseMultiplier = 1.5f;
    }

    /// A stub fighter whose attack slot holds `make`'s attack.
    template <class Attack>
    std::unique_ptr<StubFighter> Fighter(const std::string& name, const Vector3& at,
                                         std::shared_ptr<Attack>& made) {
        // The callback captures `made` and the fixture's members by reference and needs
        // `f.control` to exist already. The tests use `made` as soon as this function returns, so
        // the attack has to be built while the fighter is being constructed.
        return std::make_unique<StubFighter>(
            name, at, CharacterType::PlayerAI, [&](engine::DiContainer& c, StubFighter& f) {
                // The giant attack takes `abilities` as one more argument than the normal one. `if
                // constexpr` discards the branch that does not fit `Attack`, which would otherwise
                // fail to compile for that type.
                if constexpr (std::is_same_v<Attack, CharacterAutomaticAttackComponent>)
                    made = std::make_shared<Attack>(*f.control, parameters, params, *f.control,
                                                    *f.control, collider);
                else
                    made = std::make_shared<Attack>(*f.control, parameters, params, *f.control,
                                                    *f.control, collider, abilities);
                // The slot gets the same shared object that the test holds, so what the test sets
                // on it is what the fighter uses.
                c.Rebind<ICharacterAttackComponent>().FromInstance(made);
            });
    }

    CharacterBaseParameters parameters;
    FakeCalculatableParams params;
    ColliderParameters collider;
    SpecialAbilitiesSettings abilities;
};

// Both attacks are put through the same steps at the same distance, so a difference in
// `IsAttackActive` comes from the reach alone.
TEST_F(GiantComponentsTest, TheGiantReachesThreeTimesAsFar) {
    struct Case {
        float distance;
        bool normalPunches;
        bool giantPunches;
    };
    // A distance equal to the reach still counts, at 1.0 for the normal attack and at 3.0 for the
    // giant. 2.9 lies between the two reaches, and 3.05 is just past the longer one.
    for (const Case& c : {Case{1.0f, true, true}, Case{2.9f, false, true}, Case{3.0f, false, true},
                          Case{3.05f, false, false}}) {
        std::shared_ptr<CharacterAutomaticAttackComponent> normal;
        std::shared_ptr<CharacterHulkAutomaticAttackComponent> giant;
        // `a` and `b` are not read again, but they own the fighters whose controls the attacks
        // were built on, so they have to stay in scope while the attacks are used.
        auto a = Fighter("Normal", {0, 0, 0}, normal);
        auto b = Fighter("Giant", {0, 0, 0}, giant);
        StubFighter target("Target", {0, 0, c.distance});
        // The braced list needs one element type, so both pointers are cast to the normal attack's
        // class, from which the giant's derives.
        for (auto* attack : {static_cast<CharacterAutomaticAttackComponent*>(normal.get()),
                             static_cast<CharacterAutomaticAttackComponent*>(giant.get())}) {
            attack->SetAttackTarget(target.Entity());
            attack->Attack();
        }
        EXPECT_EQ(normal->IsAttackActive(), c.normalPunches) << c.distance;
        EXPECT_EQ(giant->IsAttackActive(), c.giantPunches) << c.distance;
        // The same attack is asked again with the target still in place. Up to 3.0 the active flag
        // has to drop from true to false; at 3.05 it was false already.
        target.conscious->conscious = false;  // nobody punches the knocked-out
        giant->Attack();
        EXPECT_FALSE(giant->IsAttackActive());
    }
}

TEST_F(GiantComponentsTest, TheGiantDamageIsTheCalculatedDamageTimesTheMultiplier) {
    std::shared_ptr<CharacterHulkAutomaticAttackComponent> giant;
    auto f = Fighter("Giant", {}, giant);
    // 12.5 * 3 = 37.5. The impulse multiplier below is the ability's own 1.5, with no further
    // factor.
    EXPECT_FLOAT_EQ(giant->Damage(), 37.5f);
    EXPECT_FLOAT_EQ(giant->ImpulseMultiplier(), 1.5f);
    // Without the clamp the multiplier would turn -2 into -6; clamped to 0 first, the product
    // stays 0.
    giant->SetDamage(-2);  // the setter clamps as the normal attack's does
    EXPECT_FLOAT_EQ(giant->Damage(), 0);
}

TEST_F(GiantComponentsTest, ThePlayersGiantPunchesTheNearestConsciousFighter) {
    RosterBattleService battle;
    // Both stand within the giant's reach of 3, so the choice between them rests on distance and
    // consciousness, not on reach.
    StubFighter near("Near", {0, 0, 2}), far("Far", {0, 0, 2.5f});
    std::shared_ptr<PlayerCharacterHulkAutomaticAttackComponent> giant;
    // Built by hand instead of through `Fighter`, because this attack takes the battle as its
    // first argument.
    StubFighter player("Player", {}, CharacterType::Player,
                       [&](engine::DiContainer& c, StubFighter& f) {
                           giant = std::make_shared<PlayerCharacterHulkAutomaticAttackComponent>(
                               battle, *f.control, parameters, params, *f.control, *f.control,
                               collider, abilities);
                           c.Rebind<ICharacterAttackComponent>().FromInstance(giant);
                       });
    // The battle is filled in after the attack was constructed, which works because the attack
    // looks its target up when asked.
    battle.player = player.Entity();
    battle.roster = {near.Entity(), far.Entity()};
    // `SetAttackTarget` was not called: the target comes from the battle's roster.
    EXPECT_EQ(giant->AttackTarget(), near.Entity());
    giant->Attack();
    EXPECT_TRUE(giant->IsAttackActive());  // 2 m: within the giant's 3 m
    // The knocked-out fighter stays in the roster and has to be skipped there. The next
    // `AttackTarget` call already gives the other one, with no `Attack` in between.
    near.conscious->conscious = false;
    EXPECT_EQ(giant->AttackTarget(), far.Entity());
}

// These fighters come from the template and carry a working animator, so a request can be followed
// from the entity through the animation slot to the animator's parameters and states.
class GiantAnimationTest : public engine::test::EngineFixture {
protected:
    GiantAnimationTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
    }

    /// A template fighter whose animation slot holds `animation`.
    std::unique_ptr<SwappableFighter> Fighter(
        const std::function<std::shared_ptr<ICharacterAnimationComponent<>>(CharacterControl&)>&
            animation) {
        // The component is made by a factory inside the callback because it needs the fighter's
        // control, which does not exist before construction starts.
        return std::make_unique<SwappableFighter>(
            "Fighter", Vector3{}, CharacterType::PlayerAI, abilities, battle, true,
            [&](engine::DiContainer& c, SwappableFighter& f) {
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation(*f.control));
            });
    }

    // Dereferences `control` unchecked, so the fighter must have been built successfully.
    static engine::Animator& AnimatorOf(const SwappableFighter& f) {
        return *f.control->animationData.Animator();
    }

    // Lets a test switch the pause in mid-run. The fighter and its animation component are given
    // this same object, so a change of `paused` is seen at the next request.
    struct PausableBattle : RosterBattleService {
        bool IsBattlePaused() const override { return paused; }
        bool paused = false;
    };

    PausableBattle battle;
    SpecialAbilitiesSettings abilities;
};

TEST_F(GiantAnimationTest, RequestsReachTheGiantsAnimatorParameters) {
    auto f = Fighter([&](CharacterControl& control) {
        return std::make_shared<CharacterHulkAnimationComponent>(battle, control);
    });
    ASSERT_NE(f->control, nullptr);
    engine::Animator& animator = AnimatorOf(*f);
    const ICharacterEntity& fighter = *f->control;

    FighterAnimationRequests::PlayAnimation(fighter, Action::Move, true);
    EXPECT_TRUE(animator.GetBool("Walk"));
    // Walk is true at this point, so the next request shows that a pause turns walking off instead
    // of merely ignoring the call. The battle stays paused for the rest of this test: movement
    // values and punches still get through.
    battle.paused = true;
    FighterAnimationRequests::PlayAnimation(fighter, Action::Move, true);
    EXPECT_FALSE(animator.GetBool("Walk"));
    FighterAnimationRequests::SetAnimationValue(fighter, Value::Move, 0.7f);
    FighterAnimationRequests::SetAnimationValue(fighter, Value::Rotate, -0.4f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Movement"), 0.7f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Rotation"), -0.4f);
    // What the giant has no parameter for is dropped.
    FighterAnimationRequests::PlayAnimation(fighter, Action::Grab, true);
    FighterAnimationRequests::SetAnimationValue(fighter, Value::ThrowPower, 1);
    EXPECT_FALSE(animator.GetBool("TorsoGrab"));
    EXPECT_FLOAT_EQ(animator.GetFloat("ThrowPower"), 0);

    // The punch is the giant punch bool: no punch trigger, and the punch
    // curve of the giant punch state releases it.
    FighterAnimationRequests::PlayAnimation(fighter, Action::Punch, true);
    EXPECT_TRUE(animator.GetBool("HulkPunch"));
    EXPECT_FALSE(animator.GetBool("Punch"));
    bool released = false;
    // The release is polled frame by frame and latched in `released`, since a single look after 40
    // frames could miss the moment when the curve signals it.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        released =
            released || f->control->CharacterAnimationComponent()->IsAnimationPunchReleased();
    }
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("HulkPunch"));
    EXPECT_TRUE(released);
    // The punch is a bool, so the state holds until it is cleared; the 20 frames after that give
    // the arms layer time to blend back to idle.
    FighterAnimationRequests::PlayAnimation(fighter, Action::Punch, false);
    RunFrames(20);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("ArmsIdle"));

    // A disabled animator is not asked to punch; leaving the slot lets go.
    animator.SetBool("HulkPunch", false);
    // The bool was cleared just before, so if it is still false after the request, the request was
    // dropped.
    f->control->CharacterAnimationComponent()->SetAnimatorActive(false);
    FighterAnimationRequests::PlayAnimation(fighter, Action::Punch, true);
    EXPECT_FALSE(animator.GetBool("HulkPunch"));
    f->control->CharacterAnimationComponent()->SetAnimatorActive(true);
    // Sets the bool again so that `DeInitialize` has something to let go of.
    FighterAnimationRequests::PlayAnimation(fighter, Action::Punch, true);
    f->control->CharacterAnimationComponent()->DeInitialize();
    EXPECT_FALSE(animator.GetBool("HulkPunch"));
    // Also covers the dropped Grab and ThrowPower requests: they are ignored without an error.
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(GiantAnimationTest, TheBaseLogicStepWalksTheGiant) {
    // Replaces the source of the direction with a field, so the step can be driven without input
    // or AI.
    struct Walking final : CharacterBaseLogicComponent {
        using CharacterBaseLogicComponent::CharacterBaseLogicComponent;
        Vector3 MoveDirection() const override { return move; }
        Vector3 move{0, 0, 1};
    };
    auto f = Fighter([&](CharacterControl& control) {
        return std::make_shared<CharacterHulkAnimationComponent>(battle, control);
    });
    ASSERT_NE(f->control, nullptr);
    // This logic is not in the fighter's slot, but it is given the fighter's control, so its
    // requests land in the giant animation.
    Walking logic(battle, *f->control, *f->control);
    logic.HandleBaseLogic();
    EXPECT_TRUE(AnimatorOf(*f).GetBool("Walk"));
    // A zero direction has to clear Walk actively, as the bool is still true from the step before.
    logic.move = {};
    logic.HandleBaseLogic();
    EXPECT_FALSE(AnimatorOf(*f).GetBool("Walk"));
}

TEST_F(GiantAnimationTest, TheNormalAnimationPlaysRequestsAndTheTutorialOneIsNotAsked) {
    auto normal = Fighter([&](CharacterControl& control) {
        return std::make_shared<CharacterAnimationComponent>(battle, control);
    });
    FighterAnimationRequests::PlayAnimation(*normal->control, Action::Punch, true);
    EXPECT_TRUE(AnimatorOf(*normal).GetBool("Punch"));
    EXPECT_FALSE(AnimatorOf(*normal).GetBool("HulkPunch"));

    auto tutorial = Fighter([&](CharacterControl& control) {
        return std::make_shared<CharacterTutorialAnimationComponent>(control);
    });
    // The tutorial component sits in the same slot, yet both requests leave the animator at its
    // defaults: no punch, and a rotation of 0 instead of 0.5.
    FighterAnimationRequests::PlayAnimation(*tutorial->control, Action::Punch, true);
    FighterAnimationRequests::SetAnimationValue(*tutorial->control, Value::Rotate, 0.5f);
    EXPECT_FALSE(AnimatorOf(*tutorial).GetBool("Punch"));
    EXPECT_FLOAT_EQ(AnimatorOf(*tutorial).GetFloat("Rotation"), 0);
}

}  // namespace
}  // namespace Brawnex::Characters::test
