// A shipped weapon on the physics layer: it waits in the air, a hand takes it
// up with the item joint of the shipped options, swings it about, and lets it
// go; it then falls with gravity back on and comes to rest on the floor.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestFloor.h"
#include "tests/world/items/ItemsTestSupport.h"

namespace Brawnex::Items::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

/// Moves a kinematic hand round a circle from angle 0 (centre + radius z),
/// turning it to face along its path: a swing.
class Swing : public engine::MonoBehaviour {
public:
    engine::Rigidbody* hand = nullptr;
    Vector3 centre;
    float radius = 0.5f;
    float degreesPerSecond = 180;
    float angle = 0;

    void FixedUpdate() override {
        angle += degreesPerSecond * engine::Time::fixedDeltaTime();
        const float a = angle * engine::Mathf::Deg2Rad;
        hand->MovePosition(centre + Vector3(std::sin(a), 0, std::cos(a)) * radius);
        hand->MoveRotation(Quaternion::Euler(0, angle + 90, 0));
    }
};

class WeaponPhysicsTest : public ItemsFixture {
protected:
    WeaponPhysicsTest() { engine::test::CreateFloor(20); }
    float GripToHand() {
        return Vector3::Distance(weapon->transform()->position(),
                                 holder.Hand().PointTransform()->position());
    }

    TestFighter holder{"Holder", 1.2f};
    WeaponController* weapon = SpawnWeapon("Bat");
};

TEST_F(WeaponPhysicsTest, AHeldWeaponFollowsTheHandAndFallsWhenLetGo) {
    ASSERT_NE(weapon, nullptr);
    weapon->SetStartPosition({0.4f, 1.0f, 0});
    Seconds(1);
    EXPECT_EQ(weapon->transform()->position(), Vector3(0.4f, 1.0f, 0));  // waiting in the air

    // The hand faces along the path of the swing to come.
    holder.Hand().PointTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon));
    Seconds(0.5f);
    EXPECT_LT(GripToHand(), 0.01f);  // its grip pulled onto the hand point

    // Half a turn a second round a circle that starts at the hand.
    auto* swing = holder.entity->gameObject()->AddComponent<Swing>();
    swing->hand = holder.Hand().point;
    swing->centre = holder.Hand().PointTransform()->position() - Vector3(0, 0, swing->radius);
    float worst = 0;
    for (int step = 0; step < 100; ++step) {
        RunFrames(1);
        worst = std::max(worst, GripToHand());
    }
    EXPECT_LT(worst, 0.06f);
    // Locked to the hand: it points where the hand points, a few degrees
    // behind at half a turn a second.
    EXPECT_LT(Vector3::Angle(weapon->transform()->up(), holder.Hand().PointTransform()->forward()),
              5.0f);
    EXPECT_GT(weapon->PartRigidbody(ItemPickablePart::MainPart)->velocity().magnitude(), 1.0f);

    engine::Object::Destroy(swing);
    holder.pickUp.DropCurrentItem(false);
    const float releasedAt = weapon->transform()->position().y;
    Seconds(0.3f);
    EXPECT_LT(weapon->transform()->position().y, releasedAt - 0.2f);  // falling
    Seconds(3);
    const Vector3 rest = weapon->transform()->position();
    EXPECT_LT(rest.y, 0.25f);
    EXPECT_GT(rest.y, -0.05f);  // on the floor, not through it
    EXPECT_LT(weapon->PartRigidbody(ItemPickablePart::MainPart)->velocity().magnitude(), 0.1f);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Items::test
