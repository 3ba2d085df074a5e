// Fighters made from the template with the real hands on a floor, with the
// shipped tuning: one walks up to a knocked-out fighter (or a shipped weapon)
// trying a pick-up every physics step as the player's does, takes it (the
// fighter by the tail), carries it 3 m and drops it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Resources.h"
#include "fighters/visuals/ChainHandle.h"
#include "tests/fighters/pickup/HandsFighter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/NullBattleService.h"
#include "world/items/WeaponController.h"
#include "world/items/WeaponControllerFactory.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Object;
using engine::Vector3;

class HandPickUpPhysicsTest : public engine::test::EngineFixture {
protected:
    HandPickUpPhysicsTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::test::CreateFloor(50);
        parameters = ShippedParameters();
    }

    CharacterBaseParameters parameters;
    FakeGameTimeService time;
    NullBattleService battle;
};

TEST_F(HandPickUpPhysicsTest, AFighterPicksUpAKnockedOutOneByTheTailCarriesAndDropsIt) {
    HandsFighter carrier({0, 0, 0}, parameters, time, battle);
    HandsFighter victim({0, 0, 1.6f}, parameters, time, battle);
    ASSERT_NE(carrier.Control(), nullptr);
    victim.KnockOut();
    Seconds(1.5f);  // it falls and lies
    ASSERT_TRUE(victim.pickable->CanBePickable());

    // The carrier walks up to it, trying every step.
    carrier.fighter->Walk({0, 0, 0.8f});
    auto* walker = carrier.fighter->root->GetComponent<LineWalker>();
    carrier.TryPickUpEveryStep();
    int steps = 0;
    while (!carrier.pickUp->HasActiveItem() && steps++ < 150) RunFrames(1);
    ASSERT_TRUE(carrier.pickUp->HasActiveItem()) << "never reached the body";
    EXPECT_EQ(carrier.pickUp->PickedItem(), victim.Item());
    EXPECT_EQ(victim.pickable->TakenBy(), carrier.Entity());
    EXPECT_EQ(victim.fighter->Body().LastMode(), BodyMode::PickedUpBySomeoneTail);
    EXPECT_EQ(carrier.fighter->Body().LastMode(), BodyMode::PickUpOtherCharacterByTailAutoRotation);
    EXPECT_EQ(victim.Item()->ItemOwner(), carrier.Entity());
    EXPECT_FALSE(carrier.RightHand().IsFree());
    EXPECT_TRUE(carrier.LeftHand().IsFree());
    // Carried, its body and arms pass through others (the root keeps its
    // collider); the chain follows the carrying hand.
    const auto colliderOn = [&](const char* limb) {
        return victim.fighter->Limb(limb)->GetComponent<engine::Collider>()->enabled();
    };
    EXPECT_TRUE(colliderOn("Root"));
    EXPECT_FALSE(colliderOn("Breast"));
    EXPECT_FALSE(colliderOn("LeftForearm"));
    auto* chain = victim.fighter->root->GetComponentInChildren<ChainHandle>();
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->IsActive());
    EXPECT_EQ(chain->HandTransform(), carrier.RightHand().PointTransform());

    // The tail flies into the hand and the body swings up off the floor.
    walker->velocity = {};
    engine::Transform* tail = victim.fighter->Limb("Tail");
    engine::Transform* hand = carrier.RightHand().PointTransform();
    Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(tail->position(), hand->position()), 0.05f);

    // Carried 3 m on at 1.5 m/s: the tail stays in the hand, the carrier on
    // its feet, and the hanging body swings without flailing.
    walker->velocity = {0, 0, 1.5f};
    const auto bodies =
        victim.Control()->physicalData.PhysicsModel()->GetComponentsInChildren<engine::Rigidbody>();
    const float startZ = carrier.fighter->Hips()->position().z;
    float worstGrip = 0, worstTilt = 0, fastest = 0, lowest = 10;
    for (int step = 0; step < 100; ++step) {
        RunFrames(1);
        for (engine::Rigidbody* body : bodies) {
            const Vector3 p = body->transform()->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            fastest = std::max(fastest, body->velocity().magnitude());
        }
        worstGrip = std::max(worstGrip, Vector3::Distance(tail->position(), hand->position()));
        worstTilt = std::max(worstTilt, carrier.fighter->Tilt());
        lowest = std::min(lowest, victim.fighter->Hips()->position().y);
    }
    walker->velocity = {};
    carrier.fighter->animation->PlayAnimation(FighterCharacterAnimationType::Action::Move, false);
    Seconds(3.0f);
    EXPECT_GT(carrier.fighter->Hips()->position().z - startZ, 2.5f);
    EXPECT_LT(worstGrip, 0.05f);
    EXPECT_LT(worstTilt, 15.0f);
    EXPECT_LT(fastest, 6.0f);
    EXPECT_GT(lowest, 0.4f);
    // Once the carrier stands it hangs from the hand, its torso at rest and
    // its limbs dangling.
    EXPECT_LT(Vector3::Distance(victim.fighter->Hips()->position(), hand->position()), 0.6f);
    for (const char* part : {"Root", "Body", "Breast"})
        EXPECT_LT(
            victim.fighter->Limb(part)->GetComponent<engine::Rigidbody>()->velocity().magnitude(),
            0.5f)
            << part;

    Object::Destroy(carrier.fighter->root->GetComponent<PickUpEveryStep>());
    carrier.pickUp->DropCurrentItem(false);
    EXPECT_FALSE(carrier.pickUp->HasActiveItem());
    EXPECT_TRUE(carrier.RightHand().IsFree());
    EXPECT_EQ(victim.pickable->TakenBy(), nullptr);
    EXPECT_EQ(victim.pickable->LastTakenBy(), carrier.Entity());
    EXPECT_EQ(victim.fighter->Body().LastMode(), BodyMode::Death);
    EXPECT_TRUE(colliderOn("Breast"));
    EXPECT_TRUE(colliderOn("LeftForearm"));
    EXPECT_FALSE(chain->IsActive());
    EXPECT_TRUE(carrier.RightHand().IsHandActive());        // the fist is back
    EXPECT_FALSE(carrier.pickUp->IsItemPickupAvailable());  // the lock
    Seconds(2.0f);
    EXPECT_TRUE(carrier.pickUp->IsItemPickupAvailable());
    // Let go, the body falls and lies on the floor.
    EXPECT_LT(victim.fighter->Hips()->position().y, 0.4f);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(HandPickUpPhysicsTest, AFighterPicksUpAWeaponCarriesItAndDropsIt) {
    engine::DiContainer container;
    Items::WeaponControllerFactory factory(container);
    auto made = factory.Create(engine::Resources::Load<engine::GameObject>("Weapons/Bat"), nullptr);
    auto* weapon = dynamic_cast<Items::WeaponController*>(made.get());
    ASSERT_NE(weapon, nullptr);
    weapon->SetStartPosition({0, 0.4f, 1.4f});
    HandsFighter fighter({0, 0, 0}, parameters, time, battle, CharacterType::Player);
    ASSERT_NE(fighter.Control(), nullptr);
    Seconds(0.5f);

    fighter.fighter->Walk({0, 0, 0.8f});
    auto* walker = fighter.fighter->root->GetComponent<LineWalker>();
    fighter.TryPickUpEveryStep();
    int steps = 0;
    while (!fighter.pickUp->HasActiveItem() && steps++ < 150) RunFrames(1);
    ASSERT_TRUE(fighter.pickUp->HasActiveItem()) << "never reached the weapon";
    EXPECT_EQ(fighter.pickUp->PickedItem(), weapon);
    EXPECT_EQ(weapon->ItemOwner(), fighter.Entity());
    EXPECT_EQ(fighter.fighter->Body().LastMode(), BodyMode::PickUpItem);
    EXPECT_FALSE(fighter.RightHand().IsHandActive());  // the fist is off
    EXPECT_TRUE(fighter.LeftHand().IsHandActive());

    // Carried 3 m on: its grip stays on the hand (a knock on the walking legs
    // can shift it for a step).
    walker->velocity = {0, 0, 1.5f};
    engine::Transform* hand = fighter.RightHand().PointTransform();
    Seconds(0.5f);
    float worstGrip = 0;
    for (int step = 0; step < 100; ++step) {
        RunFrames(1);
        worstGrip = std::max(worstGrip,
                             Vector3::Distance(weapon->transform()->position(), hand->position()));
    }
    EXPECT_LT(worstGrip, 0.15f);
    EXPECT_LT(fighter.fighter->Tilt(), 15.0f);
    walker->velocity = {};
    Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(weapon->transform()->position(), hand->position()), 0.03f);

    Object::Destroy(fighter.fighter->root->GetComponent<PickUpEveryStep>());
    fighter.pickUp->DropCurrentItem(true);
    EXPECT_FALSE(weapon->IsTaken());
    EXPECT_EQ(weapon->ItemOwner(), nullptr);
    EXPECT_TRUE(fighter.RightHand().IsHandActive());
    EXPECT_EQ(time.slowMoEffects, 0);  // only a thrown fighter slows time
    // Let go (thrown up and off the fighter, about 2 s in the air), it
    // falls to the floor.
    Seconds(3.0f);
    EXPECT_LT(weapon->transform()->position().y, 0.3f);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
