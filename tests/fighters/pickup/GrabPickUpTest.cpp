// The body-grab pick-ups: which part a hand takes, and, with fighters made
// from the template on a floor with the shipped tuning, a grab that charges
// and throws a knocked-out fighter, a victim that wakes while held, and the
// weapon variant's spin-throw.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/visuals/ArrowGrabEffectController.h"
#include "tests/fighters/pickup/GrabFighter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/NullBattleService.h"
#include "world/items/WeaponController.h"
#include "world/items/WeaponControllerFactory.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Part = ItemPickablePart;

// Real physics on a floor replaces the stubs here, so results are checked with tolerances and
// lower bounds. The parameters are a member and the fixture is made anew for each test, so one
// test can change them without affecting another.
class GrabPickUpTest : public engine::test::EngineFixture {
protected:
    GrabPickUpTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::test::CreateFloor(60);
        parameters = ShippedParameters();
    }

    /// The ragdoll's mass-weighted velocity.
    static Vector3 BodyVelocity(const GrabFighter& fighter) {
        // Momentum is summed over all the ragdoll's bodies and divided by their total mass, so a
        // fast but light limb counts little: 2 kg at 3 m/s and 4 kg at rest give 1 m/s. With no
        // mass at all, the result is the zero vector instead of a division by zero.
        Vector3 momentum;
        float mass = 0;
        for (engine::Rigidbody* body : fighter.Control()
                                           ->physicalData.PhysicsModel()
                                           ->GetComponentsInChildren<engine::Rigidbody>()) {
            momentum += body->velocity() * body->mass();
            mass += body->mass();
        }
        return mass > 0 ? momentum / mass : Vector3();
    }

    /// A victim knocked out 1.1 m in front of a grab fighter at `x`, lying.
    void KnockOutInFront(GrabFighter& victim) {
        // The second gives the body time to fall before it is picked up. It also uses up part of
        // the wake-up time, which matters to tests that measure it.
        victim.conscious->SetUnconscious();
        Seconds(1.0f);
        ASSERT_TRUE(victim.pickable->CanBePickable());
    }

    CharacterBaseParameters parameters;
    NullBattleService battle;
};

TEST_F(GrabPickUpTest, AHandTakesTheNearestPartBeyondTheBlockDistanceNeverTheTail) {
    // Parts at these distances ahead of a fighter at the origin (block 0.6,
    // reach 1.3); the expected choice.
    struct Case {
        const char* name;
        std::vector<std::pair<Part, float>> parts;
        Part expected;
    };
    // The table fixes both ends of the range: a part at exactly the block distance of 0.6 is
    // refused, while one at exactly the reach of 1.3 is accepted. In the tie, the part added first
    // stays chosen, so a later one must be strictly nearer to replace it.
    const std::vector<Case> cases = {
        {"nearest wins", {{Part::MainPart, 1.0f}, {Part::AddedPart, 0.8f}}, Part::AddedPart},
        {"a blocked part is passed over",
         {{Part::MainPart, 0.5f}, {Part::AddedPart, 0.9f}},
         Part::AddedPart},
        {"the tail is skipped", {{Part::TailPart, 0.7f}, {Part::MainPart, 1.2f}}, Part::MainPart},
        {"only a tail", {{Part::TailPart, 1.0f}}, Part::None},
        {"everything blocked", {{Part::MainPart, 0.3f}, {Part::AddedPart, 0.6f}}, Part::None},
        {"exactly at reach", {{Part::MainPart, 1.3f}}, Part::MainPart},
        {"a hair beyond reach", {{Part::MainPart, 1.301f}}, Part::None},
        {"a tie keeps the earlier part",
         {{Part::AddedPart, 1.0f}, {Part::MainPart, 1.0f}},
         Part::AddedPart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainItem item;
        for (const auto& [part, distance] : c.parts) {
            engine::GameObject* object = engine::GameObject::Create("Part");
            // The parts lie on the z axis and are measured from the origin, so the z coordinate is
            // the distance. In the first case 0.8 replaces 1.0, and the added part is chosen.
            object->transform()->SetPosition({0, 0, distance});
            item.bodies.Add(
                part, engine::Ref<engine::Rigidbody>(object->AddComponent<engine::Rigidbody>()));
        }
        // The choice is a static function of item, point, block distance and reach, so the table
        // needs no fighter.
        EXPECT_EQ(GrabPickUpComponentBase::ChoosePickablePart(item, {}, 0.6f, 1.3f), c.expected);
    }
}

TEST_F(GrabPickUpTest, AFighterGrabsAKnockedOutOneByTheBodyChargesAndThrowsIt) {
    GrabFighter carrier({0, 0, 0}, parameters, battle, CharacterType::Player);
    GrabFighter victim({0, 0, 1.6f}, parameters, battle);
    ASSERT_NE(carrier.Control(), nullptr);
    // Both events feed one counter, which must still be 0 after a full take and throw.
    int events = 0;
    carrier.pickUp->onItemPicked().Subscribe([&](IPickableItemController&) { ++events; });
    carrier.pickUp->OnItemDrop().Subscribe([&](IPickableItemController&) { ++events; });
    KnockOutInFront(victim);

    // It walks up to the body, trying every step as the player's does.
    carrier.fighter->Walk({0, 0, 0.8f});
    auto* walker = carrier.fighter->root->GetComponent<LineWalker>();
    carrier.TryPickUpEveryStep();
    // The limit of 150 frames is 3 s, enough for 2.4 m at 0.8 m/s, while the victim was placed 1.6
    // m away. A grab that never happens ends in the message below and not in an endless loop.
    int steps = 0;
    while (!carrier.pickUp->HasActiveItem() && steps++ < 150) RunFrames(1);
    ASSERT_TRUE(carrier.pickUp->HasActiveItem()) << "never reached the body";
    // Both helpers are stopped once the body is held: the charge is then watched on a standing
    // carrier, and no later step tries to take the victim back after the throw.
    walker->velocity = {};
    engine::Object::Destroy(carrier.fighter->root->GetComponent<PickUpEveryStep>());
    EXPECT_EQ(carrier.pickUp->PickedItem(), victim.Item());
    EXPECT_FALSE(carrier.RightHand().IsFree());
    EXPECT_EQ(carrier.LeftHand().PickedItem(), victim.Item());
    EXPECT_EQ(victim.pickable->TakenBy(), carrier.Entity());
    // Each side of the grab gets its own body mode, one for being carried and one for carrying.
    EXPECT_EQ(victim.fighter->Body().LastMode(), BodyMode::PickedUpBySomeoneBody);
    EXPECT_EQ(carrier.fighter->Body().LastMode(), BodyMode::PickUpOtherCharacterByBody);
    ArrowGrabEffectController* arrow = carrier.Control()->visualData.ArrowGrabEffectController();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->IsEnabled());

    // The charge fills in throwPrepareDuration and stays full.
    Seconds(0.5f);
    // The tolerance of 0.03 leaves room for a frame of 0.02 s. After one more second, 1.5 s in
    // all, the progress must be exactly 1, so it is capped and doesn't run on.
    EXPECT_NEAR(carrier.pickUp->DropItemAccessProgress(), 0.5f, 0.03f);
    EXPECT_NEAR(arrow->Progress(), carrier.pickUp->DropItemAccessProgress(), 1e-6f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(carrier.pickUp->DropItemAccessProgress(), 1.0f);
    // At full charge the power equals the tuned value, and the hand's damage dealer is told the
    // same charge as a share of 1.
    EXPECT_FLOAT_EQ(carrier.pickUp->ThrowPower(), parameters.throwPower);
    EXPECT_FLOAT_EQ(carrier.RightHand().HandDamageDealer()->ThrowPowerPercent(), 1.0f);
    // Held up off the floor in both hands.
    EXPECT_GT(victim.fighter->Hips()->position().y, 0.5f);

    // Read before the throw, so the distance checked at the end is what the victim covers from the
    // carrier's hands.
    const float startZ = victim.fighter->Hips()->position().z;
    carrier.pickUp->DropCurrentItem(false);
    EXPECT_FALSE(carrier.pickUp->HasActiveItem());
    EXPECT_TRUE(carrier.RightHand().IsFree() && carrier.LeftHand().IsFree());
    EXPECT_EQ(victim.pickable->TakenBy(), nullptr);
    EXPECT_FALSE(arrow->IsEnabled());
    EXPECT_FLOAT_EQ(carrier.pickUp->DropItemAccessProgress(), 1.0f);  // kept after the throw
    EXPECT_FALSE(carrier.pickUp->IsItemPickupAvailable());            // the lock
    // The throw acts through the physics, so two frames pass before the speed is read.
    RunFrames(2);
    const Vector3 flight = BodyVelocity(victim);
    EXPECT_GT(flight.z, 2.0f);
    EXPECT_GT(flight.y, 0.0f);
    Seconds(2.0f);
    EXPECT_GT(victim.fighter->Hips()->position().z - startZ, 1.5f);
    EXPECT_TRUE(carrier.pickUp->IsItemPickupAvailable());
    EXPECT_EQ(events, 0);  // this component raises no item events
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(GrabPickUpTest, TheThrownBodysSpeedRisesWithTheCharge) {
    std::vector<float> speeds;
    for (float charge : {0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(charge);
        // The rounds run at x = 0, 10 and 20, so each starts well to the side of the previous one.
        const float x = 10.0f * static_cast<float>(speeds.size());
        GrabFighter carrier({x, 0, 0}, parameters, battle);
        GrabFighter victim({x, 0, 1.1f}, parameters, battle);
        KnockOutInFront(victim);
        ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.Item()));
        // The wait is a share of the full charge time, and the power is expected to be the same
        // share of the full power: a quarter of the time gives a quarter of the power.
        Seconds(charge * parameters.throwPrepareDuration);
        EXPECT_NEAR(carrier.pickUp->ThrowPower(), charge * parameters.throwPower,
                    0.03f * parameters.throwPower);
        // A computer fighter's arrow stays hidden; its progress is written all the same.
        ArrowGrabEffectController* arrow =
            carrier.Control()->visualData.ArrowGrabEffectController();
        EXPECT_FALSE(arrow->IsEnabled());
        EXPECT_NEAR(arrow->Progress(), charge, 0.03f);
        // The throw comes straight after the checks, with no frame in between, so the speed
        // belongs to the charge just measured.
        carrier.pickUp->DropCurrentItem(false);
        RunFrames(2);
        speeds.push_back(BodyVelocity(victim).z);
        Seconds(1.0f);
    }
    EXPECT_GT(speeds[0], 0.3f);
    // The charge doubles from round to round, and each doubling must raise the speed by more than
    // half: from a first speed of 0.4, the second must exceed 0.6. The test asks for a clear rise,
    // not for exact proportion.
    EXPECT_GT(speeds[1], 1.5f * speeds[0]);
    EXPECT_GT(speeds[2], 1.5f * speeds[1]);
}

TEST_F(GrabPickUpTest, AVictimThatWakesWhileHeldIsLetGoWithoutAThrow) {
    // A victim that wakes quickly once carried: the carry stays short and the
    // victim lands in reach of the second pick-up.
    parameters.wakeUpTime = 4.0f;
    parameters.wakeUpTimeMultiplier = 0.9f;
    parameters.wakeUpGrabMultiplier = 1.5f;
    GrabFighter carrier({0, 0, 0}, parameters, battle, CharacterType::Player);
    GrabFighter victim({0, 0, 1.1f}, parameters, battle);
    KnockOutInFront(victim);  // 1 s of its wake-up lying free
    ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.Item()));

    // The rest of the wake-up runs at the carried speed.
    const float rest = (1.0f - victim.conscious->ConsciousTimeProgress()) * parameters.wakeUpTime /
                       parameters.wakeUpGrabMultiplier;
    int frames = 0;
    while (!victim.conscious->IsConscious() && frames++ < 500) RunFrames(1);
    // Two frames of tolerance cover the rounding of the wake-up to whole frames.
    EXPECT_NEAR(frames * kFrame, rest, 2 * kFrame);
    EXPECT_FALSE(carrier.pickUp->HasActiveItem());
    EXPECT_TRUE(carrier.RightHand().IsFree() && carrier.LeftHand().IsFree());
    EXPECT_FALSE(carrier.Control()->visualData.ArrowGrabEffectController()->IsEnabled());
    EXPECT_EQ(victim.pickable->TakenBy(), nullptr);
    // Waking clears the last carrier too, while a plain drop keeps it.
    EXPECT_EQ(victim.pickable->LastTakenBy(), nullptr);  // waking forgets the carriers
    RunFrames(2);
    // A release without a throw leaves the body slow, where a charged throw is checked to exceed 2
    // m/s forward.
    EXPECT_LT(BodyVelocity(victim).magnitude(), 1.0f);
    // Waking doesn't give control back at once: it is still blocked two frames later and free half
    // a second after that.
    EXPECT_TRUE(victim.logic->blocked);
    Seconds(0.5f);
    EXPECT_FALSE(victim.logic->blocked);

    // A carrier knocked out lets go at once.
    KnockOutInFront(victim);
    Seconds(1.0f);
    ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.Item()));
    // No frame runs before the checks, so the release has to happen inside this call and not on a
    // later tick.
    carrier.conscious->SetUnconscious();
    EXPECT_FALSE(carrier.pickUp->HasActiveItem());
    EXPECT_EQ(victim.pickable->TakenBy(), nullptr);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(GrabPickUpTest, TheWeaponVariantSpinsAWeaponAndThrowsItForward) {
    engine::DiContainer container;
    Items::WeaponControllerFactory factory(container);
    auto made = factory.Create(engine::Resources::Load<engine::GameObject>("Weapons/Bat"), nullptr);
    auto* weapon = dynamic_cast<Items::WeaponController*>(made.get());
    ASSERT_NE(weapon, nullptr);
    // Placed 1 m ahead and a little above the floor; the half second before the take lets it come
    // to rest.
    weapon->SetStartPosition({0, 0.4f, 1.0f});
    GrabFighter fighter({0, 0, 0}, parameters, battle, CharacterType::Player,
                        GrabFighter::Style::WithWeapon);
    std::vector<IPickableItemController*> picked, dropped;
    fighter.pickUp->onItemPicked().Subscribe(
        [&](IPickableItemController& item) { picked.push_back(&item); });
    fighter.pickUp->OnItemDrop().Subscribe(
        [&](IPickableItemController& item) { dropped.push_back(&item); });
    Seconds(0.5f);

    ASSERT_TRUE(fighter.pickUp->TryPickupItem(weapon));
    // Unlike the plain body grab, this variant does raise the item events when it takes and drops
    // a weapon.
    EXPECT_EQ(picked, std::vector<IPickableItemController*>{weapon});
    EXPECT_TRUE(fighter.LeftHand().IsFree());
    // The arrow stays hidden even though this fighter is the player, so a held weapon doesn't show
    // it.
    EXPECT_FALSE(fighter.Control()->visualData.ArrowGrabEffectController()->IsEnabled());
    // Even the item already in the hand is refused, and the refusal is logged by the item's name.
    EXPECT_FALSE(fighter.pickUp->TryPickupItem(weapon));  // already holding
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Can't pick up item " + weapon->ItemName() + "!"});
    // Gives the spin half a second to build up speed before the weapon is let go.
    Seconds(0.5f);

    fighter.pickUp->DropCurrentItem(true);
    EXPECT_EQ(dropped, std::vector<IPickableItemController*>{weapon});
    EXPECT_FALSE(weapon->IsTaken());
    RunFrames(2);
    engine::Ref<engine::Rigidbody> body;
    // The lookup fills `body` only when the weapon has a main part, so the assertion guards the
    // use below.
    ASSERT_TRUE(weapon->ItemPickableRigidbodies().TryGetValue(Part::MainPart, body));
    EXPECT_GT(body->velocity().z, 0.5f);
    Seconds(1.5f);
    // The weapon started at z = 1, so passing 1.5 shows that it flew forward and didn't just drop
    // at the hand.
    EXPECT_GT(weapon->transform()->position().z, 1.5f);
}

}  // namespace
}  // namespace Brawnex::Characters::test
