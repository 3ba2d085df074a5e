// SetTargetRotationLocal: the change from the start to the target local
// rotation, expressed in the joint's frame, against hand-computed quaternions.

#include "fighters/body/ConfigurableJointExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

struct Case {
    const char* name;
    Vector3 axis;
    Vector3 secondaryAxis;
    Quaternion target;
    Quaternion start;
    Quaternion expected;
};

class SetTargetRotationLocalTest : public engine::test::EngineFixture {
protected:
    SetTargetRotationLocalTest() { engine::RegisterPhysicsComponents(); }
    engine::ConfigurableJoint* MakeJoint(const Vector3& axis, const Vector3& secondary) {
        engine::GameObject* go = engine::GameObject::Create("Limb");
        auto* joint = go->AddComponent<engine::ConfigurableJoint>();
        joint->SetAxis(axis);
        joint->SetSecondaryAxis(secondary);
        return joint;
    }
};

TEST_F(SetTargetRotationLocalTest, TurnsTheLocalChangeIntoJointSpace) {
    const float s15 = std::sin(15 * engine::Mathf::Deg2Rad),
                c15 = std::cos(15 * engine::Mathf::Deg2Rad);
    const float s20 = std::sin(20 * engine::Mathf::Deg2Rad),
                c20 = std::cos(20 * engine::Mathf::Deg2Rad);
    const float s10 = std::sin(10 * engine::Mathf::Deg2Rad),
                c10 = std::cos(10 * engine::Mathf::Deg2Rad);
    const float h = std::sqrt(0.5f);
    const Quaternion id = Quaternion::identity();
    const Case cases[] = {
        // Joint frame = local frame: the inverse of the local change.
        {"x axis", {1, 0, 0}, {0, 1, 0}, Quaternion::Euler(30, 0, 0), id, {-s15, 0, 0, c15}},
        // The frame (y, z, x): a turn about the joint axis y is a joint-space x turn.
        {"y axis",
         {0, 1, 0},
         {0, 0, 1},
         Quaternion::AngleAxis(90, Vector3::up()),
         id,
         {-h, 0, 0, h}},
        // The frame (z, x, y).
        {"z axis",
         {0, 0, 1},
         {1, 0, 0},
         Quaternion::AngleAxis(40, Vector3::forward()),
         id,
         {-s20, 0, 0, c20}},
        // A reversed axis reverses the turn.
        {"-x axis", {-1, 0, 0}, {0, 1, 0}, Quaternion::Euler(30, 0, 0), id, {s15, 0, 0, c15}},
        // Only the change from the start counts.
        {"from a start",
         {1, 0, 0},
         {0, 1, 0},
         Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0),
         Quaternion::Euler(0, 30, 0),
         {-s10, 0, 0, c10}},
        // A secondary axis off the perpendicular is made orthogonal first.
        {"skewed secondary",
         {1, 0, 0},
         {0.5f, 1, 0},
         Quaternion::Euler(30, 0, 0),
         id,
         {-s15, 0, 0, c15}},
    };
    for (const Case& c : cases) {
        engine::ConfigurableJoint* joint = MakeJoint(c.axis, c.secondaryAxis);
        ConfigurableJointExtensions::SetTargetRotationLocal(*joint, c.target, c.start);
        const Quaternion& got = joint->targetRotation();
        EXPECT_NEAR(std::fabs(Quaternion::Dot(got, c.expected)), 1.0f, 1e-5f)
            << c.name << ": got " << got << ", expected " << c.expected;
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(SetTargetRotationLocalTest, WorldSpaceJointsAreRefused) {
    engine::ConfigurableJoint* joint = MakeJoint({1, 0, 0}, {0, 1, 0});
    joint->SetConfiguredInWorldSpace(true);
    ConfigurableJointExtensions::SetTargetRotationLocal(*joint, Quaternion::Euler(30, 0, 0),
                                                        Quaternion::identity());
    EXPECT_EQ(joint->targetRotation(), Quaternion::identity());
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "SetTargetRotationLocal should not be used with joints that are configured in "
                  "world space. For world space joints, use SetTargetRotation."});
}

}  // namespace
}  // namespace Brawnex::Characters::test
