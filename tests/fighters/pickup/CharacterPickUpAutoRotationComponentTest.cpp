// The swing pick-up of the auto-rotation style on stub fighters: a
// knocked-out fighter held in both hands and turned to the right hand, the
// swung body's hits on the battle's other fighters, and the drop.

#include <gtest/gtest.h>

#include <vector>

#include "tests/fighters/pickup/PickUpTestSupport.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Style = StubHandsFighter::Style;

/// A battle whose fighters the test lists.
class FightersBattle : public NullBattleService {
public:
    // Hands out the list itself, not a copy, so a test can build the swinger first and fill the
    // list with fighters made later.
    std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return others; }
    ICharacterEntity* PlayerFighter() const override { return player; }

    std::vector<engine::Ref<ICharacterEntity>> others;
    // Kept apart from the list above: a player set here can become a target without being listed.
    // It stays null in the tests that don't set it.
    ICharacterEntity* player = nullptr;
};

// The swinger is built on `fighters`, because its swing looks for targets there. The victims and
// bystanders get the fixture's plain `battle`.
class CharacterPickUpAutoRotationComponentTest : public PickUpFixture {
protected:
    FightersBattle fighters;
};

// One take and one drop are followed through hands, joints, rotation and animation. The drop must
// undo what the take did, in both hands.
TEST_F(CharacterPickUpAutoRotationComponentTest,
       AKnockedOutFighterIsHeldInBothHandsAndTurnedToTheRightHand) {
    StubHandsFighter swinger("Swinger", {0, 0, 0}, parameters, time, fighters,
                             CharacterType::PlayerAI, Style::AutoRotation);
    StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
    victim.KnockOut();
    // The hand is turned a quarter turn before the take, so the angle check below shows that the
    // take lines the victim's body up with the hand.
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    swinger.rightPoint->transform()->SetRotation(turn);
    // The cast gives access to the swing's own methods and also proves that the style built this
    // component. With another type it yields null, and the assertion stops the test before the
    // pointer is used.
    auto* pickUp = dynamic_cast<CharacterPickUpAutoRotationComponent*>(swinger.pickUp.get());
    ASSERT_NE(pickUp, nullptr);

    ASSERT_TRUE(pickUp->TryPickupItem(victim.item));
    EXPECT_EQ(swinger.RightHand().PickedItem(), victim.item);
    EXPECT_EQ(swinger.LeftHand().PickedItem(), victim.item);
    auto* right = swinger.rightPoint->GetComponent<engine::ConfigurableJoint>();
    auto* left = swinger.leftPoint->GetComponent<engine::ConfigurableJoint>();
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->connectedBody(), victim.stub->body);  // by the main part
    EXPECT_EQ(left->connectedBody(), victim.chest);        // and the added part
    EXPECT_LT(engine::Quaternion::Angle(victim.stub->body->rotation(), turn), 0.1f);
    EXPECT_EQ(pickUp->SwungFighter(), victim.item);
    // Order counts here: the grab pose goes on before the plain pick-up pose is switched off.
    EXPECT_EQ(swinger.animation->played,
              (std::vector<std::pair<Action, bool>>{{Action::ItemGrabAutoRotation, true},
                                                    {Action::PickUp, false}}));
    EXPECT_FALSE(swinger.RightHand().IsHandActive());
    EXPECT_FALSE(swinger.LeftHand().IsHandActive());

    pickUp->DropCurrentItem(true);
    EXPECT_EQ(pickUp->SwungFighter(), nullptr);
    EXPECT_TRUE(swinger.RightHand().IsFree());
    EXPECT_TRUE(swinger.LeftHand().IsFree());
    EXPECT_TRUE(swinger.LeftHand().IsHandActive());
    EXPECT_EQ(swinger.animation->played.back(), std::make_pair(Action::PickUp, false));
    // Entries 0 and 1 came from the take, so entry 2 is the first one the drop adds: the grab pose
    // ends before the last PickUp entry.
    EXPECT_EQ(swinger.animation->played[2], std::make_pair(Action::ItemGrabAutoRotation, false));
    EXPECT_FALSE(victim.pickable->IsTaken());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

// A weapon takes the other path of the same component: one hand, the plain pick-up pose, and no
// swung fighter, so a tick has no body to hit with.
TEST_F(CharacterPickUpAutoRotationComponentTest, AWeaponIsHeldInTheRightHandOnlyAndNotSwung) {
    StubHandsFighter swinger("Swinger", {0, 0, 0}, parameters, time, fighters,
                             CharacterType::PlayerAI, Style::AutoRotation);
    TestWeapon bat("Bat", {0, 0, 1});
    auto* pickUp = dynamic_cast<CharacterPickUpAutoRotationComponent*>(swinger.pickUp.get());
    ASSERT_TRUE(pickUp->TryPickupItem(bat.controller));
    EXPECT_EQ(swinger.RightHand().PickedItem(), bat.controller);
    EXPECT_TRUE(swinger.LeftHand().IsFree());
    EXPECT_EQ(pickUp->SwungFighter(), nullptr);
    EXPECT_EQ(swinger.animation->played,
              (std::vector<std::pair<Action, bool>>{{Action::PickUp, true}}));
}

TEST_F(CharacterPickUpAutoRotationComponentTest, TheSwungBodyHitsEveryOtherFighterWithinOneMetre) {
    StubHandsFighter swinger("Swinger", {0, 0, 0}, parameters, time, fighters,
                             CharacterType::PlayerAI, Style::AutoRotation);
    // The fraction is cut off, not rounded: 7.9 arrives as a hit of 7, where rounding would give
    // 8.
    swinger.attack->damage = 7.9f;
    StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
    // As placed, this fighter is 0.99 m from the victim and the next one exactly 1 m, so the limit
    // is probed from both sides: 0.99 m is hit, 1 m is not. The distance counts from the swung
    // body, since this fighter stands 1.99 m from the swinger.
    StubHandsFighter near("Near", {0, 0, 1.99f}, parameters, time, battle);
    StubHandsFighter away("Away", {1.0f, 0, 1}, parameters, time, battle);
    StubHandsFighter player("Player", {0.5f, 0, 1}, parameters, time, battle,
                            CharacterType::Player);
    // The swinger and the victim are listed on purpose, so the component itself has to pass over
    // them. The player is left out of the list and can be hit only through PlayerFighter.
    fighters.others = {swinger.Entity(), victim.Entity(), near.Entity(), away.Entity()};
    fighters.player = player.Entity();
    victim.KnockOut();
    ASSERT_TRUE(swinger.pickUp->TryPickupItem(victim.item));

    swinger.ticks.Update();  // the frame tick
    ASSERT_EQ(near.live->hits.size(), 1u);
    EXPECT_EQ(near.live->hits[0].damage, 7);
    EXPECT_EQ(near.live->hits[0].attacker, swinger.Entity());
    // The hit is placed at the swung body, while the attacker reported is the fighter who swings
    // it.
    EXPECT_EQ(near.live->hits[0].point, victim.stub->body->transform());
    EXPECT_EQ(near.live->massive, std::vector<bool>{true});
    EXPECT_EQ(near.live->weapon, std::vector<bool>{true});
    EXPECT_EQ(player.live->hits.size(), 1u);  // the player is one of the others
    EXPECT_TRUE(away.live->hits.empty());
    EXPECT_TRUE(victim.live->hits.empty());   // never the carried fighter
    EXPECT_TRUE(swinger.live->hits.empty());  // nor the swinger

    // Each frame offers the hit again (the receiver's damage interval decides).
    swinger.ticks.Update();
    EXPECT_EQ(near.live->hits.size(), 2u);

    // With nobody held, the next tick offers no hit, and the count stays at 2.
    swinger.pickUp->DropCurrentItem(true);
    swinger.ticks.Update();
    EXPECT_EQ(near.live->hits.size(), 2u);
    // Left: the tick is gone too.
    swinger.pickUp->DeInitialize();
}

TEST_F(CharacterPickUpAutoRotationComponentTest, ThePlayerIsNotItsOwnTarget) {
    StubHandsFighter swinger("Swinger", {0, 0, 0}, parameters, time, fighters,
                             CharacterType::Player, Style::AutoRotation);
    StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
    StubHandsFighter enemy("Enemy", {0, 0, 1.5f}, parameters, time, battle);
    fighters.others = {enemy.Entity(), victim.Entity()};
    // Here the swinger is the player, so adding the player to the targets, as in the test above,
    // would make it its own target.
    fighters.player = swinger.Entity();
    victim.KnockOut();
    auto* pickUp = dynamic_cast<CharacterPickUpAutoRotationComponent*>(swinger.pickUp.get());
    ASSERT_TRUE(pickUp->TryPickupItem(victim.item));
    std::vector<ICharacterEntity*> listed;
    for (const auto& fighter : pickUp->AllFighters()) listed.push_back(fighter.get());
    // The list keeps the battle's order and still contains the carried victim. AllFighters doesn't
    // filter it, so leaving it out of the hits is a separate step.
    EXPECT_EQ(listed, (std::vector<ICharacterEntity*>{enemy.Entity(), victim.Entity()}));
}

}  // namespace
}  // namespace Brawnex::Characters::test
