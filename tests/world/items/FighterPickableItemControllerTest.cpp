// The knocked-out fighter as an item: who may take it, the carried body modes,
// the body's damage dealers by fight style, the chain of a tail grab, and
// letting go.

#include "world/items/FighterPickableItemController.h"

#include <gtest/gtest.h>

#include "tests/world/items/ItemsTestSupport.h"

namespace Brawnex::Items::test {
namespace {

using Characters::BodyMode;

class FighterPickableItemControllerTest : public ItemsFixture {
protected:
    FighterPickableItemControllerTest() {
        // The knocked-out fighter: its ragdoll (one part with every mode), two
        // body dealers, the chain and the item, as on the fighter template.
        engine::GameObject* root = knockedOut.entity->gameObject();
        knockedOut.entity->conscious.conscious = false;
        body = root->AddComponent<Characters::CharacterBodyPartsControl>();
        Characters::CharacterBodyPartData part;
        part.bodyPart = Characters::BodyPart::Part::Body;
        for (int mode = 1; mode <= 12; ++mode)
            part.bodyModes.push_back({static_cast<BodyMode>(mode), {}});
        body->bodyParts.push_back(part);
        chain = root->AddComponent<FakeChain>();
        for (auto*& dealer : dealers) {
            dealer = root->AddComponent<FakeDamageDealer>();
            dealer->ActivateDamageCollision(knockedOut.entity, false);
        }
        auto* hips = root->AddComponent<engine::Rigidbody>();
        auto* tail = engine::GameObject::Create("Tail")->AddComponent<engine::Rigidbody>();
        tail->transform()->SetParent(root->transform());

        // Its fields are set before its first activation, as on a template.
        engine::GameObject* itemObject = engine::GameObject::Create("Item");
        itemObject->SetActive(false);
        itemObject->transform()->SetParent(root->transform());
        item = itemObject->AddComponent<FighterPickableItemController>();
        item->passedOutFighter = knockedOut.entity;
        item->characterBodyParts = body;
        item->handle = chain;
        for (auto* dealer : dealers) item->bodyDamageDealers.emplace_back(dealer);
        item->itemPickableRigidbodies.Add(ItemPickablePart::MainPart, hips);
        item->itemPickableRigidbodies.Add(ItemPickablePart::TailPart, tail);
        itemObject->SetActive(true);
    }
    bool Take(ItemPickablePart part) { return carrier.pickUp.Take(*item, part); }
    bool DealersActive() const { return dealers[0]->active && dealers[1]->active; }
    bool DealersOff() const { return !dealers[0]->active && !dealers[1]->active; }

    TestFighter knockedOut{"KnockedOut"};
    TestFighter carrier{"Carrier"};
    Characters::CharacterBodyPartsControl* body = nullptr;
    FakeChain* chain = nullptr;
    FakeDamageDealer* dealers[2] = {};
    FighterPickableItemController* item = nullptr;
};

TEST_F(FighterPickableItemControllerTest,
       FirstActivationSwitchesTheBodyDealersOffKeepingTheirFighter) {
    EXPECT_TRUE(DealersOff());
    EXPECT_EQ(dealers[0]->fighter, knockedOut.entity);
    EXPECT_EQ(item->PassedOutFighter(), knockedOut.entity);
}

TEST_F(FighterPickableItemControllerTest, OnlyAnotherFighterTakesAKnockedOutLivingUnlockedBody) {
    struct Case {
        const char* name;
        bool conscious, canBePickable, wakeUpLocked, bySelf;
    };
    for (const Case& c :
         {Case{"conscious", true, false, false, false}, Case{"dead", false, false, false, false},
          Case{"wake-up locked", false, true, true, false},
          Case{"itself", false, true, false, true}}) {
        knockedOut.entity->conscious.conscious = c.conscious;
        knockedOut.pickable.canBePickable = c.canBePickable;
        knockedOut.entity->conscious.wakeUpLocked = c.wakeUpLocked;
        TestFighter& taker = c.bySelf ? knockedOut : carrier;
        EXPECT_FALSE(taker.pickUp.Take(*item, ItemPickablePart::TailPart)) << c.name;
        EXPECT_FALSE(item->IsTaken()) << c.name;
        EXPECT_EQ(knockedOut.pickable.takenBy, nullptr) << c.name;
        EXPECT_EQ(body->LastMode(), BodyMode::None) << c.name;
    }
    knockedOut.entity->conscious.conscious = false;
    knockedOut.entity->conscious.wakeUpLocked = false;
    knockedOut.pickable.canBePickable = true;
    ASSERT_TRUE(Take(ItemPickablePart::TailPart));
    TestFighter third("Third");
    EXPECT_FALSE(third.pickUp.Take(*item, ItemPickablePart::TailPart));  // already carried
    EXPECT_EQ(item->ItemOwner(), carrier.entity);
}

TEST_F(FighterPickableItemControllerTest, ATailGrabHangsTheBodyOnTheChainAndLetsItFallDead) {
    ASSERT_TRUE(Take(ItemPickablePart::TailPart));
    EXPECT_EQ(body->LastMode(), BodyMode::PickedUpBySomeoneTail);
    EXPECT_EQ(knockedOut.pickable.takenBy, carrier.entity);
    EXPECT_EQ(item->LastTakenFighter(), carrier.entity);
    EXPECT_EQ(chain->handTransform, carrier.Hand().PointTransform());
    EXPECT_FALSE(item->PartRigidbody(ItemPickablePart::TailPart)->useGravity());
    // Tail style: the swung body hits for the carrier, not as a thrown one.
    EXPECT_TRUE(DealersActive());
    EXPECT_EQ(dealers[1]->fighter, carrier.entity);
    EXPECT_FALSE(dealers[1]->canMakeThrowDamage);
    // The tail is held with the weapon options.
    ASSERT_NE(carrier.Hand().installer.TakeItemJoint(), nullptr);

    carrier.pickUp.DropCurrentItem(false);
    EXPECT_FALSE(item->IsTaken());
    EXPECT_EQ(knockedOut.pickable.dropped, 1);
    EXPECT_EQ(chain->handTransform, nullptr);
    EXPECT_TRUE(DealersOff());
    EXPECT_TRUE(item->PartRigidbody(ItemPickablePart::TailPart)->useGravity());
    EXPECT_EQ(body->LastMode(), BodyMode::Death);  // still knocked out

    // Dropping a fighter nobody carries changes nothing.
    item->Drop();
    EXPECT_EQ(knockedOut.pickable.dropped, 1);
}

TEST_F(FighterPickableItemControllerTest, ABodyGrabThrowsTheBodyAsAProjectileInBodyGrabStyle) {
    item->SetDamageDealerStyleType(FightStyleType::BodуGrabStyle);
    ASSERT_TRUE(Take(ItemPickablePart::MainPart));
    EXPECT_EQ(body->LastMode(), BodyMode::PickedUpBySomeoneBody);
    EXPECT_EQ(chain->handTransform, nullptr);  // no chain for a body grab
    EXPECT_TRUE(DealersOff());

    // It wakes up in the carrier's hands and is let go.
    knockedOut.entity->conscious.conscious = true;
    carrier.pickUp.DropCurrentItem(false);
    EXPECT_TRUE(DealersActive());
    EXPECT_EQ(dealers[0]->fighter, carrier.entity);
    EXPECT_TRUE(dealers[0]->canMakeThrowDamage);
    EXPECT_EQ(body->LastMode(), BodyMode::Idle);
}

}  // namespace
}  // namespace Brawnex::Items::test
