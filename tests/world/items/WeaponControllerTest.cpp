// The weapon on its own: waiting (still, spinning, glowing), taken up (aligned
// with the hand, solid, its dealer on, the held effect), counting hits and
// breaking, dropped.

#include "world/items/WeaponController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "tests/world/items/ItemsTestSupport.h"

namespace Brawnex::Items::test {
namespace {

using engine::Vector3;

// Logs counter updates and breaks into one vector, so a test can check the order between the two
// kinds of event and that no further one was raised. The weapon starts untaken and the holder's
// hand empty.
class WeaponControllerTest : public ItemsFixture {
protected:
    WeaponControllerTest() {
        weapon = SpawnWeapon("Bat");
        dealer = ArmWithDealer(weapon);
        // Owner and hand are sampled inside the callback, since what matters is their state at the
        // moment of the break. brokenHandFree starts false, so finding it true also proves the
        // callback ran; brokenOwner starts null and proves nothing alone.
        weapon->onBreakItem.Subscribe([this](PickableItemController& item, Vector3 at) {
            events.push_back("break at " + std::to_string(static_cast<int>(at.x)));
            brokenOwner = item.ItemOwner();
            brokenHandFree = holder.Hand().IsFree();
        });
        weapon->OnUpdateAttackCounter.Subscribe(
            [this](int left) { events.push_back(std::to_string(left)); });
    }
    // Zero hits gives a weapon that cannot break, with its counter at 0. The 4.0 is the damage
    // multiplier, which a test reads back from the dealer.
    ItemGameplayParametersData Breaking(int hits) {
        ItemGameplayParametersData data(4.0f);
        data.canWeaponBreak = hits > 0;
        data.attackCounterToBreak = hits;
        return data;
    }
    engine::Rigidbody* Body() const { return weapon->PartRigidbody(ItemPickablePart::MainPart); }

    WeaponController* weapon = nullptr;
    FakeDamageDealer* dealer = nullptr;
    // Built after ItemsFixture's constructor has run, which it needs: that constructor registers
    // the types and sets the data root from which TestFighter loads its joint options.
    TestFighter holder{"Holder"};
    std::vector<std::string> events;
    Characters::ICharacterEntity* brokenOwner = nullptr;
    bool brokenHandFree = false;
};

TEST_F(WeaponControllerTest, WaitsSpinningAndGlowingUntilTakenUp) {
    ASSERT_NE(weapon, nullptr);
    for (const auto& collider : weapon->Colliders()) EXPECT_TRUE(collider->isTrigger());
    weapon->SetStartPosition({3, 1, 0});
    EXPECT_EQ(weapon->transform()->position(), Vector3(3, 1, 0));
    EXPECT_TRUE(Body()->isKinematic());
    EXPECT_FALSE(Body()->useGravity());
    EXPECT_EQ(weapon->meshRenderer->sharedMaterial(), weapon->waitingMaterial);
    engine::ParticleSystem* glow = weapon->WaitingHandler()->Particle();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->gameObject()->activeSelf());
    EXPECT_EQ(glow->transform()->parent(), weapon->transform());
    EXPECT_EQ(glow->shape().mesh, weapon->meshFilter->sharedMesh());

    RunFrames(50);  // a quarter turn in one second
    EXPECT_NEAR(weapon->transform()->eulerAngles().y, 90.0f, 1.0f);
    // A quarter turn in 50 frames is 1.8 degrees a frame. The cached value may trail the transform
    // by a frame, so its tolerance is 2.5 where the live angle gets 1.
    EXPECT_NEAR(weapon->Rotation().y, 90.0f, 2.5f);  // cached in the frame's update
    EXPECT_EQ(weapon->Position(), Vector3(3, 1, 0));

    ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon));
    EXPECT_FALSE(Body()->isKinematic());
    EXPECT_FALSE(Body()->useGravity());  // held by the hand
    EXPECT_EQ(weapon->meshRenderer->sharedMaterial(), weapon->defaultMaterial);
    EXPECT_FALSE(glow->gameObject()->activeSelf());
    EXPECT_EQ(glow->transform()->parent(), effects->ParticlesParent());
    EXPECT_FALSE(weapon->takeUpCollider->enabled());
    for (const auto& collider : weapon->Colliders()) EXPECT_FALSE(collider->isTrigger());
    EXPECT_EQ(weapon->ItemOwner(), holder.entity);
    EXPECT_EQ(weapon->LastTakenPart(), ItemPickablePart::MainPart);
    // Aligned with the hand point: its length along the point's forward.
    EXPECT_LT(Vector3::Angle(weapon->transform()->up(), holder.Hand().PointTransform()->forward()),
              0.1f);
    // The dealer acts for the holder, without throw damage; the held effect shows.
    EXPECT_TRUE(dealer->active);
    EXPECT_EQ(dealer->fighter, holder.entity);
    EXPECT_FALSE(dealer->canMakeThrowDamage);
    ASSERT_NE(weapon->WeaponEffect(), nullptr);
    EXPECT_EQ(weapon->WeaponEffect()->transform()->parent(), weapon->transform());
    EXPECT_EQ(weapon->WeaponEffect()->transform()->localPosition(), Vector3(0, 1, 0));

    // Nobody else takes it while it is held.
    TestFighter other("Other");
    // This hand is empty, so the refusal comes from the weapon's TryBecomePickedUp. The same call
    // succeeds at the end of the test, after the drop.
    EXPECT_FALSE(other.pickUp.TryPickupItem(weapon));

    holder.pickUp.DropCurrentItem(false);
    EXPECT_EQ(weapon->ItemOwner(), nullptr);
    EXPECT_FALSE(weapon->IsTaken());
    EXPECT_TRUE(Body()->useGravity());
    EXPECT_TRUE(weapon->takeUpCollider->enabled());
    EXPECT_FALSE(dealer->active);
    // Null because the weapon asks the dealer to forget its fighter; deactivating alone would
    // leave the old owner there.
    EXPECT_EQ(dealer->fighter, nullptr);
    EXPECT_EQ(weapon->WeaponEffect(), nullptr);
    EXPECT_EQ(ActiveEffects("CharacterWeaponAutoRotation"), 0);
    // Dropping does not bring the waiting look back.
    EXPECT_FALSE(weapon->WaitingHandler()->IsInWaitingForm());
    EXPECT_EQ(ActiveEffects("WeaponWaiting"), 0);
    for (const auto& collider : weapon->Colliders()) EXPECT_FALSE(collider->isTrigger());
    EXPECT_TRUE(other.pickUp.TryPickupItem(weapon));
}

TEST_F(WeaponControllerTest, BreaksAtTheLastHitAndResetsItsCounter) {
    weapon->SetWeaponParameters(Breaking(3));
    EXPECT_EQ(dealer->parameters.damageMultiplier, 4.0f);
    EXPECT_TRUE(weapon->CanItemBreak());
    EXPECT_EQ(weapon->AttackCounter(), 3);
    EXPECT_TRUE(events.empty());  // setting the parameters raises nothing
    // No frame runs before the break, so the weapon is still at x = 7 when the event reports its
    // place.
    weapon->SetStartPosition({7, 0, 0});
    ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon));

    dealer->Hit();
    dealer->Hit();
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    dealer->Hit();
    // The counter goes from 3 to 2, 1, 0, and the 0 is announced before the break. The refill to 3
    // checked below adds no entry, so it raises no event.
    EXPECT_EQ(events, (std::vector<std::string>{"2", "1", "0", "break at 7"}));
    // The hand was emptied before the break was announced.
    EXPECT_TRUE(brokenHandFree);
    EXPECT_EQ(brokenOwner, nullptr);
    EXPECT_EQ(holder.Hand().installer.TakeItemJoint(), nullptr);
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
    EXPECT_EQ(weapon->AttackCounter(), 3);
    EXPECT_EQ(ActiveEffects("WeaponBreak"), 1);
    EXPECT_EQ(ActiveEffects("CharacterWeaponAutoRotation"), 0);

    // Hits after the break are not counted.
    dealer->Hit();
    // Four entries as before: the fake dealer still raises its event for the inactive weapon, and
    // the weapon ignores it.
    EXPECT_EQ(events.size(), 4u);
    // The break effect goes back after its duration.
    RunFrames(50);
    EXPECT_EQ(ActiveEffects("WeaponBreak"), 0);
}

TEST_F(WeaponControllerTest, AnUnbreakableWeaponNeverCountsDown) {
    weapon->SetWeaponParameters(Breaking(0));
    EXPECT_FALSE(weapon->CanItemBreak());
    ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon));
    for (int i = 0; i < 20; ++i) dealer->Hit();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    EXPECT_TRUE(weapon->IsTaken());

    // Broken by something else (a trap), it keeps its counter.
    weapon->BreakItem(false);
    EXPECT_EQ(events, (std::vector<std::string>{"break at 0"}));
    // BreakItem(false) still raises onBreakItem but shows no break effect, unlike the break by
    // hits, which leaves one active.
    EXPECT_EQ(ActiveEffects("WeaponBreak"), 0);
    EXPECT_EQ(weapon->AttackCounter(), 0);

    // Setting the counter directly announces it.
    weapon->SetAttackCounter(5);
    // Raised even for an unbreakable weapon, whereas SetWeaponParameters sets the counter
    // silently.
    EXPECT_EQ(events.back(), "5");
}

TEST_F(WeaponControllerTest, WithoutTheEffectServiceAWeaponGoesOnWithoutEffects) {
    // No IVisualEffectService is bound here, though the fixture's own container has one. Its
    // absence must log no error and leave waiting, holding and breaking intact.
    engine::DiContainer bare;
    WeaponControllerFactory plain(bare);
    auto made = plain.Create(engine::Resources::Load<engine::GameObject>("Weapons/Axe"), nullptr);
    auto* axe = dynamic_cast<WeaponController*>(made.get());
    ASSERT_NE(axe, nullptr);
    axe->SetWeaponParameters(Breaking(1));
    axe->SetStartPosition({0, 1, 0});
    EXPECT_TRUE(axe->WaitingHandler()->IsInWaitingForm());
    EXPECT_EQ(axe->WaitingHandler()->Particle(), nullptr);
    ArmWithDealer(axe);
    ASSERT_TRUE(holder.pickUp.TryPickupItem(axe));
    EXPECT_EQ(axe->WeaponEffect(), nullptr);
    static_cast<FakeDamageDealer*>(axe->damageDealerCollision.get())->Hit();
    EXPECT_FALSE(axe->gameObject()->activeSelf());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(WeaponControllerTest, AWorkerReadsTheCachedPoseWhileTheWeaponSpins) {
    weapon->SetStartPosition({1, 2, 3});
    // Cached at once (the AI reads weapons before their first frame), then
    // in every frame's update.
    EXPECT_EQ(weapon->Position(), Vector3(1, 2, 3));
    RunFrames(1);
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    // A plain bool is enough: the worker alone touches it while running, and the main thread reads
    // it after join, which makes the worker's last write visible.
    bool sawItsPlace = true;
    std::thread worker([&] {
        while (!done.load()) {
            sawItsPlace = sawItsPlace && weapon->Position() == Vector3(1, 2, 3);
            const float y = weapon->Rotation().y;
            sawItsPlace = sawItsPlace && y >= 0 && y < 360;
            ++reads;
        }
    });
    while (reads.load() == 0) std::this_thread::yield();
    for (int frame = 0; frame < 50; ++frame) {
        // Taken before the frame, so the wait after it ends once the worker has finished a read
        // since then. That ties a read to each of the 50 frames and guarantees the total checked
        // at the end.
        const int before = reads.load();
        RunFrames(1);
        while (reads.load() == before) std::this_thread::yield();  // read during every frame
    }
    done = true;
    worker.join();
    EXPECT_GE(reads.load(), 50);
    EXPECT_TRUE(sawItsPlace);
}

TEST_F(WeaponControllerTest, AGlowDestroyedWithItsWeaponIsMadeAgainForTheNext) {
    weapon->SetStartPosition({0, 1, 0});
    // An engine::Ref compares equal to null once its object is destroyed; a raw pointer would
    // dangle after the next frame.
    engine::Ref<engine::ParticleSystem> glow = weapon->WaitingHandler()->Particle();
    ASSERT_NE(glow, nullptr);
    engine::Object::Destroy(weapon->gameObject());
    RunFrames(1);
    EXPECT_EQ(glow, nullptr);  // it went with the weapon it was parented to

    WeaponController* next = SpawnWeapon("Axe");
    next->SetStartPosition({2, 1, 0});
    ASSERT_NE(next->WaitingHandler()->Particle(), nullptr);
    // The glow never went back to the effects' parent, as a pick-up would have sent it, so its
    // loss is noticed at the next request: one error and a fresh particle.
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Particle will be destroyed earlier. Create new!"});
    EXPECT_EQ(ActiveEffects("WeaponWaiting"), 1);
}

}  // namespace
}  // namespace Brawnex::Items::test
