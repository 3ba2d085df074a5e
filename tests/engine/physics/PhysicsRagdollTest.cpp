// The ragdoll prefab of the tests and benchmark (22 capsule limbs on
// ConfigurableJoints with slerp drives): it stands under its strong drives
// and collapses when they are zero.

#include <filesystem>

#include "engine/core/DataPath.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Resources.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

class PhysicsRagdoll : public PhysicsFixture {
protected:
    PhysicsRagdoll() : savedRoot_(DataPath::Root()) { DataPath::SetRoot(TestDataDir()); }
    ~PhysicsRagdoll() override { DataPath::SetRoot(savedRoot_); }

    GameObject* Spawn(const Vector3& at) {
        GameObject* prefab = Resources::Load<GameObject>("PhysicsRagdoll");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return nullptr;
        return Object::Instantiate(prefab, at, Quaternion::identity());
    }
    static float HeadHeight(GameObject* ragdoll) {
        return ragdoll->transform()->Find("Pelvis/Spine1/Spine2/Chest/Neck/Head")->position().y;
    }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(PhysicsRagdoll, StandsUnderStrongDrivesAndCollapsesWithoutThem) {
    MakeFloor();
    GameObject* standing = Spawn({-1, 0, 0});
    GameObject* limp = Spawn({1, 0, 0});
    ASSERT_TRUE(standing && limp);
    EXPECT_EQ(standing->GetComponentsInChildren<Rigidbody>().size(), 22u);
    EXPECT_EQ(standing->GetComponentsInChildren<ConfigurableJoint>().size(), 21u);
    for (ConfigurableJoint* joint : limp->GetComponentsInChildren<ConfigurableJoint>())
        joint->SetSlerpDrive(JointDrive());
    const float start = HeadHeight(standing);
    EXPECT_NEAR(start, 1.74f, 1e-3f);

    Steps(250);  // 5 s
    EXPECT_GT(HeadHeight(standing), start - 0.1f);
    EXPECT_LT(HeadHeight(limp), 0.6f);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine::test
