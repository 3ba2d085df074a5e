// The attack decision on stub fighters (a real entity with one rigid body):
// the distance boundary, conscious targets only, the hand attack switch and
// the fists, the player's nearest target, the no-op attack, the hit boxes.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "fighters/FighterTypes.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"
#include "fighters/attack/CharacterHitBoxController.h"
#include "fighters/attack/CharacterPhysicalAttackComponent.h"
#include "fighters/attack/PlayerCharacterAutomaticAttackComponent.h"
#include "fighters/damage/DamageCollisionsControl.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/StubFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Action = FighterCharacterAnimationType::Action;

// Fighters made by the helper carry the attack component under test and a recording animation.
// Opponents are plain StubFighter objects, which serve as targets through their position and
// conscious state.
class AutomaticAttackTest : public engine::test::EngineFixture {
protected:
    // The numbers are set before a fighter is built. Reach is 1, and the damage of 12.5 has a
    // fraction so that a conversion to a whole number becomes visible.
    AutomaticAttackTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        parameters.attackDistance = 1;
        parameters.handsDamageCollidersData.damageMultiplier = 2;
        params.damage = 12.5f;
    }

    /// A fighter whose attack slot holds the real component (the player's
    /// when `player`).
    std::unique_ptr<StubFighter> Fighter(const std::string& name, const Vector3& at,
                                         bool player = false) {
        auto animation = std::make_shared<RecordingAnimation>();
        auto fighter = std::make_unique<StubFighter>(
            name, at, player ? CharacterType::Player : CharacterType::PlayerAI,
            [&](engine::DiContainer& c, StubFighter& f) {
                // The callback replaces two bindings of the fighter's container with the real
                // attack and the recorder. It captures this function's locals by reference, so it
                // has to run before Fighter returns. The player's variant takes the battle as
                // well, since it finds its target there.
                std::shared_ptr<CharacterAutomaticAttackComponent> attack;
                if (player)
                    attack = std::make_shared<PlayerCharacterAutomaticAttackComponent>(
                        battle, *f.control, parameters, params, *f.control, *f.control, collider);
                else
                    attack = std::make_shared<CharacterAutomaticAttackComponent>(
                        *f.control, parameters, params, *f.control, *f.control, collider);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
            });
        // Keeps the recorder reachable by the fighter's control, because the animation slot shows
        // it just through its interface.
        animations[fighter->control] = animation;
        return fighter;
    }

    // The cast is unchecked and holds for fighters made by Fighter(), whose slot contains this
    // class or the player's subclass. A StubFighter built directly does not get that binding.
    static CharacterAutomaticAttackComponent& AttackOf(const StubFighter& f) {
        return static_cast<CharacterAutomaticAttackComponent&>(
            *f.control->CharacterAttackComponent());
    }
    // Indexing the map with a fighter that Fighter() did not make would insert an empty pointer
    // and dereference it.
    RecordingAnimation& AnimationOf(const StubFighter& f) { return *animations[f.control]; }

    /// Gives both hands a fist (a dealer on a take-up point).
    DamageDealerCollision* GiveFists(StubFighter& f) {
        // The right hand comes first in the loop, and the pointer is kept once set, so the right
        // fist is the one returned.
        DamageDealerCollision* right = nullptr;
        for (FighterHandControl* hand :
             {&f.control->bodyData.RightHandControl(), &f.control->bodyData.LeftHandControl()}) {
            engine::GameObject* point = engine::GameObject::Create("Fist");
            auto* body = point->AddComponent<engine::Rigidbody>();
            auto* dealer = point->AddComponent<DamageDealerCollision>();
            right = right ? right : dealer;
            // The dealer is already on the object when the hand is initialised, since it is the
            // hand that switches its fist on.
            hand->Initialize(*f.control, body, nullptr, nullptr);
        }
        return right;
    }

    // Both fields start empty and are filled by the test after the fighters exist, so the
    // component can also be asked for a target before there is a battle.
    struct BattleWithFighters : NullBattleService {
        ICharacterEntity* PlayerFighter() const override { return player; }
        std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return others; }
        ICharacterEntity* player = nullptr;
        std::vector<engine::Ref<ICharacterEntity>> others;
    };

    CharacterBaseParameters parameters;
    FakeCalculatableParams params;
    ColliderParameters collider;
    BattleWithFighters battle;
    std::map<CharacterControl*, std::shared_ptr<RecordingAnimation>> animations;
};

// The reach is inclusive: with an attack distance of 1, a target 1 away is hit and one 1.0001 away
// is not. Moving out of reach also has to play the end of the punch, not just stop it silently.
TEST_F(AutomaticAttackTest, ATargetAtExactlyTheAttackDistanceIsAttackedAHairFurtherIsNot) {
    auto fighter = Fighter("Fighter", {0, 0, 0});
    StubFighter atReach("AtReach", {0, 0, 1});
    StubFighter beyond("Beyond", {0, 0, 1.0001f});
    CharacterAutomaticAttackComponent& attack = AttackOf(*fighter);
    EXPECT_FLOAT_EQ(attack.Damage(), 12.5f);

    attack.SetAttackTarget(atReach.Entity());
    attack.Attack();
    EXPECT_TRUE(attack.IsAttackActive());
    EXPECT_EQ(AnimationOf(*fighter).played.back(), std::pair(Action::Punch, true));

    attack.SetAttackTarget(beyond.Entity());
    attack.Attack();
    EXPECT_FALSE(attack.IsAttackActive());
    EXPECT_EQ(AnimationOf(*fighter).played.back(), std::pair(Action::Punch, false));

    // A missing target ends the attack in the same way and must not be dereferenced.
    attack.SetAttackTarget(nullptr);
    attack.Attack();
    EXPECT_FALSE(attack.IsAttackActive());
}

TEST_F(AutomaticAttackTest, AKnockedOutOpponentIsNeverAttacked) {
    auto fighter = Fighter("Fighter", {0, 0, 0});
    // At 0.5 the target is well within reach, so its conscious state is the one thing that can
    // prevent the attack.
    StubFighter knockedOut("KnockedOut", {0, 0, 0.5f});
    knockedOut.conscious->conscious = false;
    AttackOf(*fighter).SetAttackTarget(knockedOut.Entity());
    AttackOf(*fighter).Attack();
    EXPECT_FALSE(AttackOf(*fighter).IsAttackActive());
}

TEST_F(AutomaticAttackTest, WithTheHandAttackDisabledAttackDoesNothing) {
    auto fighter = Fighter("Fighter", {0, 0, 0});
    StubFighter target("Target", {0, 0, 0.5f});
    CharacterAutomaticAttackComponent& attack = AttackOf(*fighter);
    DamageDealerCollision* fist = GiveFists(*fighter);
    EXPECT_TRUE(fist->IsActive());  // the hand switched its fist on
    attack.SetAttackTarget(target.Entity());
    attack.Attack();
    // Stops the test early, because the checks on disabling mean nothing unless an attack was
    // running first.
    ASSERT_TRUE(attack.IsAttackActive());

    attack.DisableHandAttack();  // something was picked up
    EXPECT_FALSE(attack.IsHandAttackEnable());
    EXPECT_FALSE(attack.IsAttackActive());  // the hands stop the attack
    EXPECT_FALSE(fist->IsActive());
    EXPECT_EQ(fist->Fighter(), fighter->Entity());  // it keeps its fighter
    // The number of recorded animations is kept so that the next Attack can be shown to do nothing
    // at all, not even to play the end of a punch.
    const size_t played = AnimationOf(*fighter).played.size();
    attack.Attack();
    EXPECT_FALSE(attack.IsAttackActive());
    EXPECT_EQ(AnimationOf(*fighter).played.size(), played);

    // The target set before is still remembered, so the attack starts again without another
    // SetAttackTarget.
    attack.EnableHandAttack();
    EXPECT_TRUE(fist->IsActive());
    attack.Attack();
    EXPECT_TRUE(attack.IsAttackActive());
}

// A fighter that is down may get its hand attack back without its fists starting to deal damage.
// The flag is then already true at the second call, so enabling must not return early on the flag,
// or the fist would stay off after waking.
TEST_F(AutomaticAttackTest, EnablingTheHandAttackWhileKnockedOutOnlySetsTheFlag) {
    auto fighter = Fighter("Fighter", {0, 0, 0});
    DamageDealerCollision* fist = GiveFists(*fighter);
    CharacterAutomaticAttackComponent& attack = AttackOf(*fighter);
    attack.DisableHandAttack();
    fighter->conscious->conscious = false;
    attack.EnableHandAttack();
    EXPECT_TRUE(attack.IsHandAttackEnable());
    EXPECT_FALSE(fist->IsActive());
    fighter->conscious->conscious = true;
    attack.EnableHandAttack();
    EXPECT_TRUE(fist->IsActive());
}

TEST_F(AutomaticAttackTest, InitializeTunesTheFistsFromTheHandsRecord) {
    auto fighter = Fighter("Fighter", {0, 0, 0});
    DamageDealerCollision* fist = GiveFists(*fighter);
    auto* damage = fighter->root->AddComponent<DamageCollisionsControl>();
    damage->rightArmDealerCollisions = {fist};
    // The damage control has to be in place before Initialize, which reaches the fists through it.
    // One fist is listed here, in the right arm's collection.
    fighter->control->physicalData.damageCollisionsControl = damage;
    AttackOf(*fighter).Initialize();
    EXPECT_FLOAT_EQ(fist->damageMultiplier, 2);
    // The damage of 12.5 arrives as the whole number 12, and the multiplier of 2 is stored beside
    // it instead of being folded in.
    EXPECT_EQ(fist->FighterDamage(), 12);
}

TEST_F(AutomaticAttackTest, ThePlayerTargetsTheNearestConsciousFighterOfTheFirstRoster) {
    auto player = Fighter("Player", {0, 0, 0}, true);
    auto& attack = AttackOf(*player);
    EXPECT_EQ(attack.AttackTarget(), nullptr);  // no battle yet

    battle.player = player->Entity();
    // An empty roster must not be remembered. If it were, the player would find nobody for the
    // rest of the battle, even after the others had joined.
    EXPECT_EQ(attack.AttackTarget(), nullptr);  // nobody else yet: the roster is not fixed

    // Left and Right are both 2 away, and Near is 1 away but starts knocked out. The first answer
    // is therefore a tie, settled by the order in the list, and waking Near changes it at the next
    // call.
    StubFighter left("Left", {-2, 0, 0}), right("Right", {2, 0, 0}), near("Near", {0, 0, 1});
    near.conscious->conscious = false;
    battle.others = {left.control, right.control, near.control};
    EXPECT_EQ(attack.AttackTarget(), left.Entity());  // a tie: the earlier one
    near.conscious->conscious = true;
    EXPECT_EQ(attack.AttackTarget(), near.Entity());
    // The player works out its own target on each request, so one given from outside has no
    // effect, even though Right is conscious and in the roster.
    attack.SetAttackTarget(right.Entity());  // ignored
    EXPECT_EQ(attack.AttackTarget(), near.Entity());

    // Late is the nearest at 0.5 and conscious, yet it joined after the roster was first found
    // with fighters in it, so it is never considered.
    StubFighter late("Late", {0, 0, 0.5f});
    battle.others.emplace_back(late.control);
    EXPECT_EQ(attack.AttackTarget(), near.Entity());  // the roster stays as first found

    // The player is conscious and at distance zero from itself, and Late is still standing. A null
    // answer shows that neither of them slips in once the roster has nobody left to fight.
    for (StubFighter* f : {&left, &right, &near}) f->conscious->conscious = false;
    EXPECT_EQ(attack.AttackTarget(), nullptr);  // never itself
}

// This component remembers its target like the others, but Attack does not act on it and the
// damage stays zero.
TEST_F(AutomaticAttackTest, ThePhysicalAttackNeverAttacks) {
    CharacterPhysicalAttackComponent attack;
    StubFighter target("Target");
    attack.SetAttackTarget(target.Entity());
    attack.Attack();
    EXPECT_FALSE(attack.IsAttackActive());
    EXPECT_EQ(attack.Damage(), 0);
    EXPECT_EQ(attack.AttackTarget(), target.Entity());
}

TEST_F(AutomaticAttackTest, TheHitBoxOfTheFightersKindIsSwitchedOnTheOthersOff) {
    StubFighter fighter("Fighter", {}, CharacterType::PlayerAI);
    auto box = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        return go->AddComponent<engine::SphereCollider>();
    };
    engine::Collider* playerBox = box("PlayerBox");
    engine::Collider* aiBox = box("AiBox");
    engine::Collider* legs = box("Legs");
    // The starting states are the reverse of the expected ones: the player's box is on, while the
    // AI box and the legs are off. Each of the three therefore has to be switched, and none of the
    // checks can pass by default.
    aiBox->gameObject()->SetActive(false);
    legs->gameObject()->SetActive(false);
    auto* hitBoxes = fighter.root->AddComponent<CharacterHitBoxController>();
    // The fields are filled after AddComponent but before a frame runs, in time for the delayed
    // switch that reads the fighter's kind.
    hitBoxes->characterControl = fighter.control;
    hitBoxes->hitBoxes.Add(CharacterType::Player, playerBox);
    hitBoxes->hitBoxes.Add(CharacterType::PlayerAI, aiBox);
    hitBoxes->legsCollider = legs;

    // At the first tween step after its start (a zero delay), once the
    // fighter has its kind.
    RunFrames(1);
    EXPECT_FALSE(playerBox->gameObject()->activeSelf());
    EXPECT_TRUE(aiBox->gameObject()->activeSelf());
    EXPECT_TRUE(legs->gameObject()->activeSelf());

    // A kind without an entry is logged as an error and changes nothing, so the fighter keeps the
    // hit box it had instead of being left with none.
    hitBoxes->ActivateHitBox(CharacterType::Npc);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "HitBox for <b>Npc</b> does not exists!"));
    EXPECT_TRUE(aiBox->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Brawnex::Characters::test
